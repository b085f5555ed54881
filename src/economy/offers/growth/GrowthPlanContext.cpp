/*
 * Works out how much of the growth plan's package is released at the current stage and how much of
 * that is still unclaimed. Of reads the state and configuration without changing them and gets its
 * items from the caller's mapper. Its two flags are derived from the number of entries with
 * nothing left to claim.
 */
#include "economy/offers/growth/GrowthPlanContext.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace quellmor {

GrowthPlanContext GrowthPlanContext::Of(const GameState& gameState, const GameConfiguration& gameConfiguration,
                                        const RewardMapper& mapper) {
    const GrowthPlanConfiguration& plan = gameConfiguration.growthPlanConfiguration;
    const GrowthPlanState& state = gameState.growthPlanState;
    GrowthPlanContext context{.stage = gameState.stage, .maxStage = plan.endStage};
    const int span = plan.endStage - plan.startStage;
    // With stages 10 to 110, a step of 10 and a total of 5000 there are 10 steps of 500. The
    // result is an int, so a fraction is lost.
    context.amountPerStep = plan.totalAmount / (span / plan.stageStep);

    // Negative below the start stage, so that nothing is released there.
    const float progress = gameState.stage < plan.endStage
                               ? static_cast<float>(gameState.stage - plan.startStage) / static_cast<float>(span)
                               : 1.0f;
    std::map<std::string, std::int64_t> claimed;
    for (const ItemCountEntry& entry : state.claimedRewards) claimed[entry.itemId] += entry.itemCount;

    std::size_t empty = 0;
    for (const ItemCountEntry& entry : plan.totalRewards) {
        // The count is overwritten below, so the mapper must return a non-null item that is not
        // shared with anything else.
        ItemPtr item = mapper(entry);
        const std::int64_t taken = claimed.contains(entry.itemId) ? claimed[entry.itemId] : 0;
        // At stage 35 of a plan from 10 to 110 progress is 0.25, so an entry of 50 releases 12,
        // and with 5 taken 7 remain. At the end stage the full count is used, without rounding.
        const std::int64_t released =
            progress >= 1 ? entry.itemCount
                          : static_cast<std::int64_t>(std::floor(progress * static_cast<float>(entry.itemCount)));
        // A package made smaller after a claim leaves nothing to claim, never a debt.
        item->count = static_cast<int>(std::max<std::int64_t>(released - taken, 0));
        if (item->count <= 0) ++empty;
        context.availableRewards.push_back(std::move(item));
    }
    // Between the start and end stages a player who has claimed everything released so far gets
    // false for both flags: nothing to claim now, but more to come.
    context.completed = empty >= plan.totalRewards.size() && progress >= 1;
    context.hasClaimableItems = empty < plan.totalRewards.size() && state.purchaseTime > 0;
    return context;
}

}  // namespace quellmor
