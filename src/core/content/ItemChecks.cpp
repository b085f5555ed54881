/*
 * Checks the item catalogue, the speed-ups, the upgrade rules and the frames and sorting orders of
 * the bag, and reports what it finds to the Inspector. For the upgrade rules it first works out,
 * from the catalogue and the top-up offers, which combinations of group, quality and star level
 * are needed, and then looks each of them up in the rules.
 */
#include <set>
#include <tuple>

#include <fmt/core.h>

#include "core/content/ContentChecks.h"

namespace quellmor {
namespace {

constexpr int MaxStarLevel = 5;

/// The rules name these, so no content can do without them.
constexpr auto RequiredItems =
    std::to_array<std::string_view>({InventoryCollection::GoldInventoryItem, InventoryCollection::GemInventoryItem,
                                     "BronzeKey", "SilverKey", "GoldKey"});
/// What the bag can use besides the speed-ups.
constexpr auto Containers = std::to_array<std::string_view>({"BonusBox", "RandomRingItem", "RandomNecklaceItem"});

/// Group, quality and star level.
using RuleKey = std::tuple<ItemTag, Quality, int>;

// The order is that of the keys AddRulesNeeded builds, so that the two can be compared as a whole.
RuleKey KeyOf(const ItemUpgradeConfig& rule) {
    return {rule.tag, rule.quality, rule.starLevel};
}

bool IsFusable(const Item& item) {
    return item.HasTag(ItemTag::Equipment) && !item.HasTag(ItemTag::Jewelry);
}

void CheckTemplate(const Item& item, const GameConfiguration& configuration, Inspector& check) {
    check.Text(item.localizedNameKey);
    check.Text(item.localizedTypeKey);
    check.Picture(item.icon);
    check.Unique(item.stats, &ItemStat::type);

    // Stats or a scroll's effect are shown in place of a description.
    const bool described =
        !item.HasTag(ItemTag::Equipment) && !item.HasTag(ItemTag::KnowledgeScroll) && !Utils::IsCloth(item);
    // An item that may do without a description still has its key checked if it names one.
    if (described || !item.localizedDescriptionKey.empty()) check.Text(item.localizedDescriptionKey);

    if (IsFusable(item) || Utils::IsCloth(item))
        check.Require(!item.spriteId.empty(), item.spriteId, "what the hero wears needs a look");
    if (item.HasTag(ItemTag::Equipment)) check.Positive(item.level);
    if (item.HasTag(ItemTag::Sellable)) {
        const GameCurrency& currency = item.sellPrice.currency;
        check.Require(currency == GameCurrency::Gold || currency == GameCurrency::ArenaCoins, currency,
                      "items sell for Gold or ArenaCoins");
    }

    const std::vector<SpeedupItem>& speedups = configuration.speedupConfiguration.items;
    // A usable item has to be one of the containers or a configured speed-up. The fault is put on
    // the tags, since `Usable` is what calls for an effect.
    if (item.HasTag(ItemTag::Usable) && !Utils::Contains(item.id, Containers) &&
        !Utils::Find(speedups, item.id, &SpeedupItem::id))
        check.Report(item.tags, fmt::format("nothing happens when \"{}\" is used", item.id));
}

void CheckCatalogue(const GameConfiguration& configuration, Inspector& check) {
    const InventoryCollection& catalogue = configuration.gameInventoryCollection;
    check.Positive(catalogue.itemStackLimit);
    check.Unique(catalogue.items, &Item::id);
    // These ids come from the code and have no path of their own, so a missing one is reported on
    // the item list.
    for (const std::string_view id : RequiredItems) check.ItemId(id, catalogue.items);
    for (const ItemPtr& item : catalogue.items) CheckTemplate(*item, configuration, check);

    for (const SpeedupItem& speedup : configuration.speedupConfiguration.items) {
        check.ItemId(speedup.id);
        check.Positive(speedup.time);
    }
}

/// Adds the rules of an item that is handed out at that quality, and those of all it can be fused into.
void AddRulesNeeded(const Item& item, Quality quality, std::set<RuleKey>& needed) {
    if (!item.HasTag(ItemTag::Equipment) && !item.HasTag(ItemTag::KnowledgeScroll)) return;
    const ItemTag group = item.HasTag(ItemTag::Jewelry) ? ItemTag::Jewelry : ItemTag::Equipment;
    needed.emplace(group, quality, item.starLevel);
    // What cannot be fused keeps its quality and stars, so the one rule is enough.
    if (!IsFusable(item)) return;

    // A better quality starts again at 0 stars, whatever the item's own star level.
    for (const Quality better : ValuesOf<Quality>()) {
        if (better > quality) needed.emplace(group, better, 0);
    }
    // Stars above 0 are reached by fusing at Legendary alone. A fusable item handed out as
    // Legendary with 0 stars adds that key and the five with 1 to 5 stars; the set drops keys that
    // other items have added before.
    for (int stars = 1; stars <= MaxStarLevel; ++stars) needed.emplace(group, Quality::Legendary, stars);
}

std::set<RuleKey> RulesNeeded(const GameConfiguration& configuration) {
    const InventoryCollection& catalogue = configuration.gameInventoryCollection;
    std::set<RuleKey> needed;
    for (const ItemPtr& item : catalogue.items) AddRulesNeeded(*item, item->quality, needed);

    // Copies will do here, because nothing is reported on the offers.
    std::vector<FirstTopUpConfig> offers = configuration.threeDayTopUpRewards;
    offers.push_back(configuration.firstTopUpConfig);
    for (const FirstTopUpConfig& offer : offers) {
        for (const ClassInventoryItemReward& reward : offer.classRewards) {
            // Without an override there is no new quality to allow for, and the catalogue's own is
            // already in the set.
            if (!reward.overrideQuality) continue;
            for (const ItemPtr& item : catalogue.FindById(reward.itemId))
                AddRulesNeeded(*item, reward.quality, needed);
        }
    }
    return needed;
}

void CheckUpgradeRules(const GameConfiguration& configuration, Inspector& check) {
    const std::vector<ItemUpgradeConfig>& rules = configuration.itemUpgradeConfigs;
    check.Unique(rules, KeyOf);
    check.Unique(configuration.itemUpgradeStatMultipliers, &ItemUpgradeStatMultiplier::type);
    for (const ItemUpgradeConfig& rule : rules) {
        check.Positive(rule.price, rule.baseStatsMultiplier);
        check.Require(rule.currency != GameCurrency::Ads, rule.currency, "upgrades cannot be paid with Ads");
    }

    for (const RuleKey& key : RulesNeeded(configuration)) {
        // A missing rule has no field to point at, so the fault goes to the list and names the
        // key.
        if (Utils::Find(rules, key, KeyOf)) continue;
        const auto& [group, quality, stars] = key;
        check.Report(rules, fmt::format("has no rule for {}:{}:{}", NameOf(group), NameOf(quality), stars));
    }
}

void CheckBag(const GameConfiguration& configuration, Inspector& check) {
    check.Covers(configuration.inventoryItemSettings, ValuesOf<Quality>(), &InventoryItemConfiguration::quality);
    for (const InventoryItemConfiguration& settings : configuration.inventoryItemSettings)
        check.Picture(settings.frame);

    check.Unique(configuration.inventoryItemSortingOrder);
    // The catalogue decides which item types need a place in the order; a type that no item uses
    // may be left out.
    check.Covers(configuration.inventoryItemSortingOrder,
                 Utils::Unique(Utils::Map(configuration.gameInventoryCollection.items, &Item::itemType)));
    check.Unique(configuration.inventoryItemQualitySortingOrder);
    check.Covers(configuration.inventoryItemQualitySortingOrder, ValuesOf<Quality>());
}

}  // namespace

void CheckItems(const GameConfiguration& configuration, Inspector& check) {
    for (const auto part : {CheckCatalogue, CheckUpgradeRules, CheckBag}) part(configuration, check);
}

}  // namespace quellmor
