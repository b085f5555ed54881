#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/items/ItemTypes.h"
#include "core/stats/PlayerClass.h"

namespace quellmor {

QUELLMOR_ENUM(LootType, None, Equipment, HealthPotion, EnergyPotion, BonusBox, GoldBox, Exp, SoulEvolutionItem,
              SoulEnhancementItem);
QUELLMOR_ENUM(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);

/// The type decides which object is dropped; None drops nothing.
struct LootItem {
    LootType type{};
    int weight = 0;
    QUELLMOR_FIELDS(type, weight)

    int GetWeight() const { return weight; }
};

/// What the kill of one kind of fighter drops: itemsCount draws from the items.
struct LootGroup {
    PlayerType playerType{};
    int itemsCount = 0;
    std::vector<LootItem> items;
    QUELLMOR_FIELDS(playerType, itemsCount, items)
};

struct ItemWeight {
    std::string inventoryItemId;
    int weight = 0;
    QUELLMOR_FIELDS(inventoryItemId, weight)

    int GetWeight() const { return weight; }
};

struct EquipmentChestWeights {
    PlayerClass playerClass{};
    std::vector<ItemWeight> itemWeights;
    QUELLMOR_FIELDS(playerClass, itemWeights)
};

struct LootConfiguration {
    /// The gold of one pile, for each stage reached.
    std::int64_t baseGoldAmount = 0;
    /// What a chest holds for every class; the list below adds to it for one class.
    EquipmentChestWeights baseChestWeights;
    std::vector<EquipmentChestWeights> equipmentChestWeights;
    std::vector<LootGroup> lootGroups;
    QUELLMOR_FIELDS(baseGoldAmount, baseChestWeights, equipmentChestWeights, lootGroups)
};

struct ResourcesCountPerGrade {
    int grade = 0;
    int countPerResource = 0;
    int resourcesCount = 0;
    QUELLMOR_FIELDS(grade, countPerResource, resourcesCount)
};

struct ExchangeItemConfiguration {
    int grade = 0;
    DayOfWeek dayOfWeek{};
    ItemCountEntry rewardItem;
    QUELLMOR_FIELDS(grade, dayOfWeek, rewardItem)
};

struct LootExchangeConfiguration {
    std::vector<std::string> resourceItems;
    std::vector<ResourcesCountPerGrade> resourcesCounts;
    std::vector<ExchangeItemConfiguration> exchangeConfigurations;
    QUELLMOR_FIELDS(resourceItems, resourcesCounts, exchangeConfigurations)
};

}  // namespace quellmor
