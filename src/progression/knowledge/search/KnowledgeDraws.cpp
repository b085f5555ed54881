/*
 * Turns a kind's running draw total into a prize, and the day's online time into free-draw
 * figures, keeping no state between calls. DrawPrize checks whether the total falls on a
 * guaranteed draw, picks a list entry by weight and hands it to MakePrize, which builds the item.
 * The total passed in must already count the draw being made; the counters themselves stay with
 * the caller.
 */
#include "progression/knowledge/search/KnowledgeDraws.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "core/util/Collections.h"
#include "core/util/RandomChoice.h"

namespace quellmor::KnowledgeSearch {

// With a guarantee every 10 draws, totals of 0, 9 and 10 give 10, 1 and 10. The interval is a
// divisor and must not be zero.
int TriesTillGuaranteed(int totalTries, int guaranteeTries) {
    return guaranteeTries - totalTries % guaranteeTries;
}

// A total of 10 leaves 10 draws, and 10 % 10 is 0, so it passes; 9 leaves 1 and does not. A total
// of 0 passes as well, so the draw has to be counted before asking.
bool IsGuaranteed(int totalTries, int guaranteeTries) {
    return TriesTillGuaranteed(totalTries, guaranteeTries) % guaranteeTries == 0;
}

// Only pointers to the entries are sorted, and the result refers into the caller's list, which
// must outlive it.
const KnowledgeWeightValue& GuaranteedPrize(const std::vector<KnowledgeWeightValue>& prizes) {
    std::vector<const KnowledgeWeightValue*> scrolls;
    for (const KnowledgeWeightValue& entry : prizes) {
        if (entry.value.itemTag == ItemTag::KnowledgeScroll) scrolls.push_back(&entry);
    }
    if (scrolls.empty()) throw std::invalid_argument("A knowledge search prize list has no scroll to guarantee");
    Utils::Sort(scrolls,
                [](const auto* first, const auto* second) { return second->value.quality < first->value.quality; });
    return *scrolls.front();
}

ItemPtr MakePrize(const GameConfiguration& configuration, const KnowledgeSearchGrantItem& prize, Random& random) {
    const InventoryCollection& catalogue = configuration.gameInventoryCollection;
    const Items candidates = Utils::Filter(catalogue.FindAllByTag(prize.itemTag),
                                           [&](const ItemPtr& item) { return item->quality == prize.quality; });
    if (candidates.empty()) {
        throw std::invalid_argument(
            fmt::format("The catalogue has no {} item tagged {}", NameOf(prize.quality), NameOf(prize.itemTag)));
    }
    const ItemPtr& chosen = candidates[Utils::PickIndex(std::vector<int>(candidates.size(), 1), random)];
    ItemPtr item = catalogue.Create(chosen->id, prize.count, random);

    if (prize.itemTag == ItemTag::KnowledgeScroll) {
        const auto& definitions = configuration.itemEffectDefinitions;
        item->itemEffect.effectDefinition = definitions.at(random.Next(static_cast<int>(definitions.size())));
        const ItemEffectData* data =
            Utils::Find(configuration.itemEffectDataList, prize.quality, &ItemEffectData::quality);
        if (!data)
            throw std::invalid_argument(fmt::format("No effect values for {} scrolls", NameOf(prize.quality)));
        item->itemEffect.effectData = *data;
    }
    return item;
}

ItemPtr DrawPrize(const GameConfiguration& configuration, const std::vector<KnowledgeWeightValue>& prizes,
                  int totalTries, Random& random) {
    const int guaranteeTries = configuration.knowledgeSearchConfiguration.guaranteeRewardTriesCount;
    std::vector<KnowledgeWeightValue> guaranteed;
    if (IsGuaranteed(totalTries, guaranteeTries)) guaranteed.push_back(GuaranteedPrize(prizes));
    // The guaranteed prize is drawn by weight too, as a list of one, so that both kinds of draw take as many
    // numbers from the generator.
    const KnowledgeWeightValue& entry = Utils::GetRandomValue(guaranteed.empty() ? prizes : guaranteed, random);
    return MakePrize(configuration, entry.value, random);
}

// With intervals of 5, 10 and 20 minutes and 18 minutes online, the first two are paid for and 3
// minutes remain: two draws are unlocked and 17 minutes are missing. One draw already used leaves
// 1 available of 3.
FreeTryCalculationInfo CalculateFreeTries(const KnowledgeSearchState& state,
                                          const std::vector<std::int64_t>& intervals,
                                          std::int64_t realtimeTillMidnight) {
    std::int64_t remaining = state.totalOnlineTimeMillis;
    std::int64_t nextInterval = 0;
    int unlocked = 0;
    for (const std::int64_t interval : intervals) {
        if (remaining - interval < 0) {
            nextInterval = interval;
            break;
        }
        remaining -= interval;
        ++unlocked;
    }
    // When every interval is paid for, nextInterval is still 0, so this is zero or less and the
    // midnight figure is returned instead.
    const std::int64_t missing = nextInterval - remaining;
    return {.availableFreeTries = std::max(unlocked - state.todayFreeTriesCount, 0),
            .maxFreeTriesCount = static_cast<int>(intervals.size()),
            .timeTillNextTry = missing > 0 ? missing : realtimeTillMidnight};
}

}  // namespace quellmor::KnowledgeSearch
