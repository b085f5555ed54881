#pragma once

#include "platform/ui/Node.h"

namespace quellmor {

/// The button that leaves the style sheet's page for the hero's page: the header with its level, the level-up
/// banner, the class screen, each kind of loot on the meadow and the item cells. The page is built with the button,
/// under `root`, and its "back" button returns to the page that the button is on.
ui::Node ProgressionSheetButton(Object& root);

}  // namespace quellmor
