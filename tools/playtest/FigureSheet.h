#pragma once

#include "platform/ui/Node.h"

namespace quellmor {

/// The button that leaves the style sheet's page for the figures' page: the hero of each gender and a boss on the
/// meadow, with a tap for each state and action of their clips, a turn, and each class's equipment to dress them
/// in. The page is built with the button, under `root`, and its "back" button returns to the page that the button
/// is on.
ui::Node FigureSheetButton(Object& root);

}  // namespace quellmor
