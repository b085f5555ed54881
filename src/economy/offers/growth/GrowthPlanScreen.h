#pragma once

#include "economy/offers/growth/GrowthPlanController.h"

namespace quellmor {

/// The growth plan's popup: what the plan gives, its price, the stage reached and the rewards released so far.
GrowthPlanController& AddGrowthPlanScreen(Object& parent, OfflineGameService& rules, ShopController& shop);

}  // namespace quellmor
