#pragma once

#include "economy/online/OnlineRewardsController.h"

namespace quellmor {

/// Adds the gift of the online-time chain at the field's right side, under the round buttons.
OnlineRewardsController& AddOnlineRewardsScreen(Object& parent);

}  // namespace quellmor
