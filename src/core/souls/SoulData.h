#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/items/Item.h"

namespace quellmor {

struct GameConfiguration;
struct SoulConfiguration;

struct KnowledgeData {
    std::string itemUuid;
    int totalExperience = 0;
    QUELLMOR_FIELDS(itemUuid, totalExperience)
};

struct SoulCalculatedInfo {
    int tierIndex = 0;
    /// The level within the tier.
    int levelIndex = 0;
    int currentLevelExperience = 0;
    Quality quality{};
    ItemStats stats;
    bool requireEvolution = false;
};

struct KnowledgeUpgradeInfo {
    int currentLevelExperience = 0;
    /// The experience of one level.
    int maxLevelExperience = 0;
    int level = 0;
    bool isMaxLevel = false;
    int expToMaxLevel = 0;

    bool operator==(const KnowledgeUpgradeInfo&) const = default;
};

/// All that was ever fed to the hero's soul and to each knowledge scroll. Only these totals are kept; tiers,
/// levels and stats are worked out from them.
struct SoulData {
    int totalExperience = 0;
    int totalEvolutionItemsSpent = 0;
    std::vector<KnowledgeData> knowledgeDataList;
    QUELLMOR_FIELDS(totalExperience, totalEvolutionItemsSpent, knowledgeDataList)

    SoulCalculatedInfo GetSoulCalculatedInfo(const GameConfiguration& configuration) const;
    KnowledgeUpgradeInfo GetKnowledgeUpgradeInfo(const Item& item, const SoulConfiguration& configuration) const;

    /// None for an item that has no record, unless one is to be created. Good until the list next changes.
    KnowledgeData* GetKnowledgeData(std::string_view uuid, bool create);
    void RemoveKnowledgeData(std::string_view uuid);
};

using SoulDataDto = SoulData;

}  // namespace quellmor
