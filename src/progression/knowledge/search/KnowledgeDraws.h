#pragma once

#include <cstdint>
#include <vector>

#include "core/config/GameConfiguration.h"
#include "core/state/HeroState.h"

namespace quellmor {

/// The free-draw figures of the day: what the time online has unlocked, and how long until the next one.
struct FreeTryCalculationInfo {
    int availableFreeTries = 0;
    int maxFreeTriesCount = 0;
    /// The online time still missing for the next free draw; once all are unlocked, the time since the local day
    /// began, negated, which reads as the time left until midnight when written as a time of day.
    std::int64_t timeTillNextTry = 0;
};

namespace KnowledgeSearch {

/// Draws left until the guaranteed one, counting it: N right after a guaranteed draw.
int TriesTillGuaranteed(int totalTries, int guaranteeTries);
/// The draw that brought the kind's total to this number gives the best scroll.
bool IsGuaranteed(int totalTries, int guaranteeTries);
/// The scroll of the highest quality in the list. Throws for a list that has none.
const KnowledgeWeightValue& GuaranteedPrize(const std::vector<KnowledgeWeightValue>& prizes);

/// One of the catalogue's items of the prize's tag and quality, with equal chances, holding the prize's count. A
/// scroll gets an effect of its own, as strong as its quality makes it.
ItemPtr MakePrize(const GameConfiguration& configuration, const KnowledgeSearchGrantItem& prize, Random& random);
/// The prize of the draw that brought the kind's total to `totalTries`.
ItemPtr DrawPrize(const GameConfiguration& configuration, const std::vector<KnowledgeWeightValue>& prizes,
                  int totalTries, Random& random);

/// The intervals are the online time that each free draw of the day takes, one after the other.
FreeTryCalculationInfo CalculateFreeTries(const KnowledgeSearchState& state,
                                          const std::vector<std::int64_t>& intervals,
                                          std::int64_t realtimeTillMidnight);

}  // namespace KnowledgeSearch
}  // namespace quellmor
