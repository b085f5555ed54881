/*
 * Looks up entries in the loaded game settings by key or position. A missing upgrade rule, class,
 * item setting or stat definition raises an exception, while chat texts, chat colours and upgrade
 * multipliers fall back to a default. References returned from here point into the settings, so
 * don't hold them across UpdateData, which replaces the contents.
 */
#include "core/config/GameConfiguration.h"

#include <tuple>

#include <fmt/core.h>

#include "core/util/Collections.h"

namespace quellmor {

void GameConfiguration::UpdateData(GameConfigurationDto remote) {
    // Assigns the base part alone; members that GameConfiguration itself adds keep their values.
    GameConfigurationDto::operator=(std::move(remote));
}

const ItemUpgradeConfig& GameConfiguration::GetItemUpgradeConfig(const Item& item) const {
    // Anything not tagged as jewelry follows the equipment rules, whatever its other tags.
    const ItemTag group = item.HasTag(ItemTag::Jewelry) ? ItemTag::Jewelry : ItemTag::Equipment;
    const auto keyOf = [](const ItemUpgradeConfig& rule) {
        return std::tuple(rule.tag, rule.quality, rule.starLevel);
    };
    // All three parts of the key must match; if several rules share a key, the last one counts.
    if (const auto* rule =
            Utils::FindLast(itemUpgradeConfigs, std::tuple(group, item.quality, item.starLevel), keyOf))
        return *rule;
    throw std::invalid_argument(
        fmt::format("Key {0}:{1}:{2} not found", NameOf(group), NameOf(item.quality), item.starLevel));
}

const ClassStats& GameConfiguration::FindClassStats(PlayerClass playerClass) const {
    // Class value 1 is at index 0. Value 0 would wrap round to the largest index, and at would
    // throw std::out_of_range.
    return classStats.at(static_cast<std::size_t>(playerClass) - 1);
}

const InventoryItemConfiguration& GameConfiguration::FindInventoryItemConfiguration(Quality quality) const {
    if (const auto* entry = Utils::Find(inventoryItemSettings, quality, &InventoryItemConfiguration::quality))
        return *entry;
    throw std::invalid_argument(
        fmt::format("InventoryItemConfiguration not found for {0} quality", NameOf(quality)));
}

const StatDefinition& GameConfiguration::FindStatDefinition(StatType type) const {
    if (const auto* definition = Utils::Find(statDefinitions, type, &StatDefinition::type)) return *definition;
    throw std::invalid_argument(fmt::format("The stat {} has no definition", NameOf(type)));
}

float GameConfiguration::GetItemUpgradeStatMultiplier(StatType type) const {
    const auto* entry = Utils::Find(itemUpgradeStatMultipliers, type, &ItemUpgradeStatMultiplier::type);
    // A factor of 1 leaves the stat's upgrade unscaled when it has no entry.
    return entry ? entry->multiplier : 1;
}

std::string GameConfiguration::GetChatMessageLocalizedType(SystemMessageType type) const {
    const auto* entry = Utils::Find(systemMessageLocalizedMessages, type, &SystemMessageLocalizedMessage::type);
    return entry ? entry->localizedTextKey : std::string();
}

std::string GameConfiguration::GetChatQualityColor(Quality quality) const {
    const auto* entry = Utils::Find(chatQualityColors, quality, &QualityColor::quality);
    return entry ? entry->colorRgb : "808080";
}

// Drops records whose stat type has no definition, so FindStatDefinition will not throw for those
// that remain.
ItemStats GameConfiguration::OfStats(const std::vector<ItemStatDto>& records) const {
    return Utils::Filter(records, [this](const ItemStatDto& stat) {
        return Utils::Find(statDefinitions, stat.type, &StatDefinition::type) != nullptr;
    });
}

}  // namespace quellmor
