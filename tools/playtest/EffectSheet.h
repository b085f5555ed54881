#pragma once

#include "platform/ui/Node.h"

namespace quellmor {

/// The button that leaves the style sheet's page for the effects page: a meadow with a hero, a monster and loot,
/// where a tap plays each effect of the battle where the battle plays it. The page is built with the button,
/// under `root`, and its "back" button returns to the page that the button is on.
ui::Node EffectSheetButton(Object& root);

}  // namespace quellmor
