/*
 * Moves items into and out of the player's bag and works out their stats. The bag does the
 * stacking and returns the stacks or parts it touched; one event is raised for each, and a save is
 * asked for afterwards if the caller wants it. Fusing is built from the same removal and award, so
 * its inputs and its result are announced like others.
 */
#include "core/events/EventHubs.h"
#include "core/rules/OfflineGameService.h"
#include "core/util/Collections.h"
#include "platform/base/Numbers.h"

namespace quellmor {

// For the currency types the count is the amount: 250 of CurrencyGold add 250 to the gold balance
// and raise onGoldAwarded. They return early, so they never reach the bag or onItemAwarded.
void OfflineGameService::AwardItem(const Item& item, bool saveState) {
    switch (item.itemType) {
        case ItemType::CurrencyGold: return AwardGold(item.count, true, true, saveState);
        case ItemType::CurrencyEmblemPoints: return AwardEmblemPoints(item.count, true, true, saveState);
        case ItemType::CurrencyGems: return AwardGems(item.count, true, true, saveState);
        case ItemType::CurrencyArenaCoins: return AwardArenaCoins(item.count, true, true, saveState);
        default: break;
    }

    const Items stacks = gameState.playerInventoryCollection.AddItem(Item::Of(item));
    // Cloth counts for being owned, so it must be in the bag when the hero's stats are rebuilt.
    if (Utils::IsCloth(item)) HeroStatsEventsListener::Instance(*this).onHeroStatsChanged.Raise();
    for (const ItemPtr& stack : stacks) onItemAwarded.Raise(stack);
    if (saveState) SaveGameState();
}

void OfflineGameService::RemoveItem(const Item& item, bool saveState) {
    // The item may be the stack itself; a copy still knows afterwards how many units went.
    AnnounceRemoval(gameState.playerInventoryCollection.RemoveItem(Item::Of(item)), saveState);
}

void OfflineGameService::RemoveItems(std::string_view itemId, int count, bool saveState) {
    AnnounceRemoval(gameState.playerInventoryCollection.RemoveItem(itemId, count), saveState);
}

void OfflineGameService::AnnounceRemoval(const Items& parts, bool saveState) {
    for (const ItemPtr& part : parts) onItemRemoved.Raise(part);
    // When nothing was taken there is no event, and no save is asked for.
    if (saveState && !parts.empty()) SaveGameState();
}

// Asks for no save, so the caller must do so once the upgrade is complete.
void OfflineGameService::UpgradeItem(Item& item, int levels) {
    item.level = SaturatingAdd(item.level, levels);
    onItemUpgraded.Raise(item);
    if (item.HasTag(ItemTag::Equipped)) HeroStatsEventsListener::Instance(*this).onHeroStatsChanged.Raise();
}

// An empty list throws at its first access, before anything has changed. The first item alone
// decides the kind and the quality of the result; that the others match it is not checked here.
// The list is taken by value, so removals from the bag do not disturb the loop over it.
ItemPtr OfflineGameService::FuseItems(Items items) {
    // The result is made first, so that a failure cannot cost the player the inputs.
    const Item& first = *items.at(0);
    const ItemPtr fused = gameConfiguration.gameInventoryCollection.Create(first.id, GetRandom());
    const bool gainsStar = first.quality == Quality::Legendary;
    // A Rare item yields an Epic one without stars, and an Epic one a Legendary without stars. A
    // Legendary with 2 stars stays Legendary and gets 3.
    fused->quality = gainsStar ? Quality::Legendary : static_cast<Quality>(static_cast<int>(first.quality) + 1);
    fused->starLevel = gainsStar ? SaturatingAdd(first.starLevel, 1) : 0;
    fused->level = 1;
    if (std::ranges::any_of(items, [](const ItemPtr& item) { return item->HasTag(ItemTag::Equipped); }))
        fused->AddTag(ItemTag::Equipped);
    if (fused->quality == Quality::Legendary) fused->AddTag(ItemTag::StarHolder);

    // A removal that takes something already asks for a save, so the award below passes false.
    for (const ItemPtr& item : items) RemoveItem(*item, true);
    AwardItem(*fused, false);
    // Raised after the award, so that the worn result is in the bag when listeners rebuild the
    // hero.
    if (fused->HasTag(ItemTag::Equipped)) HeroStatsEventsListener::Instance(*this).onHeroStatsChanged.Raise();
    return fused;
}

ItemStats OfflineGameService::GetItemStats(const Item& item) const {
    const ItemPtr* itemTemplate = Utils::Find(gameConfiguration.gameInventoryCollection.items, item.id, &Item::id);
    // An id without a template gives empty stats, not an exception.
    if (!itemTemplate) return {};
    const ItemStats& base = (*itemTemplate)->stats;
    if (Utils::IsCloth(item)) return base;

    const ItemUpgradeConfig& rule = gameConfiguration.GetItemUpgradeConfig(item);
    // Level 1 is the unimproved item, so level 5 counts 4 upgrades.
    const auto upgrades = static_cast<float>(SaturatingSubtract(item.level, 1));
    ItemStats deltas;
    for (const StatTagValueEntry& step : rule.deltaStats) {
        for (const ItemStat& stat : base) {
            // A step applies to each base stat whose definition carries the step's tag. With a
            // step of 2, a stat multiplier of 1.5 and 4 upgrades, the delta is 1.5 * 2 * 4 = 12.
            if (!Utils::Contains(step.tag, gameConfiguration.FindStatDefinition(stat.type).tags)) continue;
            deltas.push_back(
                {stat.type, gameConfiguration.GetItemUpgradeStatMultiplier(stat.type) * step.value * upgrades});
        }
    }
    using enum StatType;
    // The rule's multiplier is given the template's stats only; the level deltas are added to its
    // result unmultiplied.
    return ItemStat::Add(deltas,
                         ItemStat::MultiplyStatTypes(rule.baseStatsMultiplier, {Attack, Defense, Health}, base));
}

}  // namespace quellmor
