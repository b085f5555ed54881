/*
 * Works out tiers, levels and stats from stored experience totals on each call. The soul spends
 * its experience tier by tier and stops at the first tier that is unfinished or waits for
 * evolution items. The knowledge of an item is a plain division by the cost of a level for its
 * quality.
 */
#include "core/souls/SoulData.h"

#include "core/config/GameConfiguration.h"
#include "core/util/Collections.h"
#include "platform/base/Numbers.h"

namespace quellmor {

SoulCalculatedInfo SoulData::GetSoulCalculatedInfo(const GameConfiguration& configuration) const {
    const SoulConfiguration& soul = configuration.soulConfiguration;
    SoulCalculatedInfo info{.currentLevelExperience = totalExperience};
    // What remains after paying for the tiers passed; below zero, the items spent do not cover the
    // step out of the current tier.
    std::int64_t evolutionItems = totalEvolutionItemsSpent;

    for (; info.tierIndex < std::ssize(soul.tierExperiencePerLevelList); ++info.tierIndex) {
        const int perLevel = soul.tierExperiencePerLevelList[info.tierIndex];
        info.levelIndex = 0;
        // With 100 per level and 250 experience left, this stops at level 2 with 50 over. The
        // level cap ends the loop when the tier is full, and the remainder carries into the next
        // tier.
        while (info.levelIndex < soul.maxLevelsPerTier && info.currentLevelExperience >= perLevel) {
            info.currentLevelExperience -= perLevel;
            ++info.levelIndex;
        }
        // This matters only for a full tier, since an unfinished one leaves the loop on the next
        // line.
        evolutionItems -= soul.evolutionItemsPerTier.at(info.tierIndex);
        if (info.levelIndex < soul.maxLevelsPerTier) break;
        if (evolutionItems < 0) {
            info.requireEvolution = true;
            // The bar shows full while the soul waits; the surplus is not lost.
            info.currentLevelExperience = perLevel;
            break;
        }
    }

    // Counts levels over the tiers: with 10 per tier, tier 2 and level 3 make 23. The product is
    // taken in 64 bits so that it cannot overflow an int.
    const auto levels = static_cast<float>(std::int64_t{soul.maxLevelsPerTier} * info.tierIndex + info.levelIndex);
    info.stats = ItemStat::Add(configuration.soulBaseStats,
                               ItemStat::Multiply(levels, configuration.soulStatsIncreasePerLevel));
    // Tiers past the Legendary one keep that quality.
    info.quality = std::min(static_cast<Quality>(info.tierIndex), Quality::Legendary);
    return info;
}

KnowledgeUpgradeInfo SoulData::GetKnowledgeUpgradeInfo(const Item& item,
                                                       const SoulConfiguration& configuration) const {
    const int perLevel = configuration.knowledgeExpPerLevel.at(static_cast<std::size_t>(item.quality));
    // Guards the division below. A quality without an entry in the list has already thrown in
    // at().
    if (perLevel <= 0) throw std::invalid_argument("A knowledge level must cost some experience");
    const int toMaxLevel = SaturatingMultiply(configuration.knowledgeMaxLevel, perLevel);

    const KnowledgeData* data = Utils::Find(knowledgeDataList, item.uuid, &KnowledgeData::itemUuid);
    if (!data) return {.maxLevelExperience = perLevel, .expToMaxLevel = toMaxLevel};

    // At 100 per level, 250 experience is level 2 with 50 over; with a maximum level of 5, 250
    // more are needed.
    const auto [level, rest] = std::div(data->totalExperience, perLevel);
    return {.currentLevelExperience = rest,
            .maxLevelExperience = perLevel,
            .level = level,
            .isMaxLevel = level >= configuration.knowledgeMaxLevel && rest <= 0,
            .expToMaxLevel = SaturatingSubtract(toMaxLevel, data->totalExperience)};
}

KnowledgeData* SoulData::GetKnowledgeData(std::string_view uuid, bool create) {
    KnowledgeData* data = Utils::Find(knowledgeDataList, uuid, &KnowledgeData::itemUuid);
    return data || !create ? data : &knowledgeDataList.emplace_back(KnowledgeData{std::string(uuid)});
}

void SoulData::RemoveKnowledgeData(std::string_view uuid) {
    const auto data = std::ranges::find(knowledgeDataList, uuid, &KnowledgeData::itemUuid);
    // Erasing shifts the later records, so pointers from GetKnowledgeData must not be used
    // afterwards.
    if (data != knowledgeDataList.end()) knowledgeDataList.erase(data);
}

}  // namespace quellmor
