#pragma once

#include <cstdint>
#include <map>

#include "core/config/LootConfiguration.h"

namespace quellmor {

class OfflineGameService;

/// What the time away earned.
struct OfflineRewards {
    /// The seconds that the counts are for; 0 when there is nothing to show.
    float timeSec = 0;
    /// One entry for each configured reward, zero counts included.
    std::map<LootType, int> itemsCountMap;
};

/// Turns the time since the last save, with the seconds carried from earlier visits, into loot counts. A result
/// that counts is capped and carried in the state until it is claimed, so a result left unclaimed grows on the next
/// start; an absence too short to count is neither carried nor saved.
class OfflineRewardsCalculator {
public:
    explicit OfflineRewardsCalculator(OfflineGameService& rules) : _rules(rules) {}

    static OfflineRewards Empty() { return {}; }

    OfflineRewards Calculate(std::int64_t now) const;

private:
    OfflineGameService& _rules;
};

}  // namespace quellmor
