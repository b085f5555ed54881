#pragma once

#include <functional>

#include "core/config/GameConfiguration.h"
#include "core/state/GameState.h"

namespace quellmor {

/// What the growth plan offers at this moment, worked out afresh from the saved state and the configuration each
/// time it is needed: the package is released in proportion to the stage between the plan's start and end stages,
/// less what has been claimed.
struct GrowthPlanContext {
    using RewardMapper = std::function<ItemPtr(const ItemCountEntry&)>;

    /// Every entry is claimed in full and the end stage is reached.
    bool completed = false;
    int stage = 0;
    int maxStage = 0;
    int amountPerStep = 0;
    /// One per entry of the package, in its order, with the count that can be claimed now.
    Items availableRewards;
    /// The plan is bought and some entry has something to claim.
    bool hasClaimableItems = false;

    static GrowthPlanContext Of(const GameState& gameState, const GameConfiguration& gameConfiguration,
                                const RewardMapper& mapper);
};

}  // namespace quellmor
