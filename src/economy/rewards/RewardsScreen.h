#pragma once

#include "core/config/GameConfiguration.h"
#include "economy/rewards/RewardsController.h"

namespace quellmor {

/// Adds the rewards popup, which every feature that hands something out shows through RewardsWindow.
RewardsController& AddRewardsScreen(Object& parent, const GameConfiguration& configuration);

}  // namespace quellmor
