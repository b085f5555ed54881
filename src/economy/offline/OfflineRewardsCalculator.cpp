/*
 * Turns the time since the state's last update into loot counts and keeps the capped seconds in
 * the state for a later claim.
 */
#include "economy/offline/OfflineRewardsCalculator.h"

#include <algorithm>

#include "core/rules/OfflineGameService.h"
#include "platform/base/Numbers.h"

namespace quellmor {

OfflineRewards OfflineRewardsCalculator::Calculate(std::int64_t now) const {
    GameState& state = _rules.gameState;
    const GameConfiguration& configuration = _rules.gameConfiguration;
    const FloatRange& range = configuration.offlineTimeRangeSec;

    // A clock set back gives no negative time, and takes nothing from what was carried.
    const float awaySec = std::max(0.0f, static_cast<float>(now - state.updateTime) / 1000.0f);
    float totalSec = awaySec + state.offlineRewardsTimeSec;
    // Leaves before the state is touched, so a short absence does not alter the carried seconds.
    if (totalSec < range.min) return Empty();

    totalSec = std::min(totalSec, range.max);
    state.offlineRewardsTimeSec = totalSec;
    _rules.SaveGameState();

    // The factor is 1/3600, from seconds to hours.
    const float hours = totalSec * 0.00027777778f;
    OfflineRewards rewards{.timeSec = totalSec};
    for (const OfflineReward& reward : configuration.offlineRewards) {
        const float factor = reward.multiplyStage ? static_cast<float>(state.stage) : 1.0f;
        // With 7200 s, 30 an hour and stage 4 this gives 2 * 30 * 4 = 240, or 60 for a reward that
        // ignores the stage.
        const float count = hours * reward.countPerHour * factor;
        rewards.itemsCountMap[reward.type] = RoundToInt(count);
    }
    return rewards;
}

OfflineRewards OfflineGameService::CalculateOfflineRewards() {
    return OfflineRewardsCalculator(*this).Calculate(Now());
}

}  // namespace quellmor
