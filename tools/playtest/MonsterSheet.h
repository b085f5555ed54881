#pragma once

#include "platform/ui/Node.h"

namespace quellmor {

/// The button that leaves the style sheet's page for the monsters' page: every monster on the meadow, with a tap
/// for each of their states, the attack, a blow and a turn. The page is built with the button, under `root`, and
/// its "back" button returns to the page that the button is on.
ui::Node MonsterSheetButton(Object& root);

}  // namespace quellmor
