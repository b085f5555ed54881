#pragma once

#include "presentation/input/Tooltip.h"
#include "presentation/input/TouchDetectComponent.h"
#include "presentation/kit/Basics.h"

namespace quellmor::ui {

/// The screen beneath all others, with the TouchDetectComponent.
Node TapSurface();

/// Gives a button a bubble above it that a tap shows. Near the edge of the stage, let the bubble's Start or End
/// stand over the button in place of its middle.
Node WithTooltip(Node button, Text text, Align side = Align::Centre);

}  // namespace quellmor::ui
