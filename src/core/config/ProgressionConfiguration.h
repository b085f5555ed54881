/*
 * Records for how stats, items and knowledge searches are priced and grow, held by the game
 * configuration. They carry no logic: code reaches their members through the QUELLMOR_FIELDS
 * lists, whose names are also the field names in the JSON, so renaming a member means changing the
 * content with it.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/items/ItemTypes.h"
#include "core/stats/ItemStat.h"
#include "core/stats/PlayerClass.h"

namespace quellmor {

// The battle checks want an entry for each stat in GameConfiguration::stats, with both numbers
// above zero.
struct StatUpgradeConfig {
    StatType statType{};
    std::int64_t pricePerLevel = 0;
    float valuePerLevel = 0;
    QUELLMOR_FIELDS(statType, pricePerLevel, valuePerLevel)
};

// As initialEquipments the values are item ids, and the checks want at least one weapon for each
// class.
struct ClassStringList {
    PlayerClass playerClass{};
    std::vector<std::string> values;
    QUELLMOR_FIELDS(playerClass, values)
};

struct InventoryItemConfiguration {
    Quality quality{};
    std::string frame;
    Color color;
    QUELLMOR_FIELDS(quality, frame, color)
};

/// How the items of one group (the tag Equipment or Jewelry), quality and star level grow.
struct ItemUpgradeConfig {
    Quality quality{};
    std::int64_t price = 0;
    GameCurrency currency{};
    int maxLevel = 0;
    std::vector<StatTagValueEntry> deltaStats;
    float baseStatsMultiplier = 0;
    int starLevel = 0;
    ItemTag tag{};
    QUELLMOR_FIELDS(quality, price, currency, maxLevel, deltaStats, baseStatsMultiplier, starLevel, tag)
};

struct ItemUpgradeStatMultiplier {
    StatType type{};
    float multiplier = 0;
    QUELLMOR_FIELDS(type, multiplier)
};

struct KnowledgeSearchGrantItem {
    ItemTag itemTag{};
    int count = 0;
    Quality quality{};
    QUELLMOR_FIELDS(itemTag, count, quality)
};

// GetWeight is the same accessor that LootItem and QuestDefinition offer, so one weighted draw can
// serve them all.
struct KnowledgeWeightValue {
    int weight = 0;
    KnowledgeSearchGrantItem value;
    QUELLMOR_FIELDS(weight, value)

    int GetWeight() const { return weight; }
};

struct KnowledgeSearchConfiguration {
    int guaranteeRewardTriesCount = 0;
    std::vector<std::int64_t> freeTriesOnlineTimeIntervalMillis;
    std::vector<KnowledgeWeightValue> bronzeGrantItems;
    std::vector<KnowledgeWeightValue> silverGrantItems;
    std::vector<KnowledgeWeightValue> goldGrantItems;
    QUELLMOR_FIELDS(guaranteeRewardTriesCount, freeTriesOnlineTimeIntervalMillis, bronzeGrantItems,
                    silverGrantItems, goldGrantItems)
};

}  // namespace quellmor
