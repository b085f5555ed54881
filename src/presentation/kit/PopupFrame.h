#pragma once

#include "presentation/kit/Basics.h"

namespace quellmor::ui {

enum class CloseButton { Shown, None };

/// The one popup: paper in a wooden frame under a ribbon, over a backdrop that takes the pointer. It is as tall as
/// its content, up to the stage. The node is a screen canvas; its one child has the Animator and the relay that
/// report "Opened" and "Closed". The close button's object is named "close"; it turns grey while it is not
/// interactable.
Node PopupFrame(std::string id, Text title, Node content, CloseButton close = CloseButton::Shown);

}  // namespace quellmor::ui
