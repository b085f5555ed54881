#pragma once

#include "presentation/kit/Basics.h"
#include "presentation/notifications/RadialFillNotificationController.h"

namespace quellmor::ui {

/// The controller's countdown: a dial around an icon, over a caption. It shows only while it runs.
Node Countdown(RadialFillNotificationController& controller, std::string id, std::string icon, Text caption = {});

}  // namespace quellmor::ui
