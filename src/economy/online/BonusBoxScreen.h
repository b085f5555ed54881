#pragma once

#include "economy/online/BonusBoxController.h"
#include "economy/rewards/RewardsController.h"

namespace quellmor {

/// Adds the bonus box's window with its prizes, which show in the rewards window once won.
BonusBoxController& AddBonusBoxScreen(Object& parent, RewardsController& rewards);

}  // namespace quellmor
