/*
 * Puts on, takes off and sells items by changing their Equipped tag, and raises the matching event
 * only after the tag has changed, so listeners see the new state. A sale works out units and price
 * first, takes off a worn item if its whole stack goes, pays, and removes the units last.
 * OnDestroy drops the listeners of both events.
 */
#include "progression/inventory/EquipmentEventsHandler.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/base/Numbers.h"

namespace quellmor {

void EquipmentEventsHandler::Equip(const ItemPtr& item) {
    if (item->HasTag(ItemTag::Equipped)) {
        Log::Info("Item already have equipped tag {} {}", item->id, item->uuid);
        return;
    }
    item->tags.push_back(ItemTag::Equipped);
    onItemEquipped.Raise(item);
}

void EquipmentEventsHandler::UnEquip(const ItemPtr& item) {
    item->RemoveTag(ItemTag::Equipped);
    onItemUnEquipped.Raise(item);
}

int EquipmentEventsHandler::UnitsOf(const Item& item, BatchSellOptions option) {
    switch (option) {
        case BatchSellOptions::One: return std::min(1, item.count);
        case BatchSellOptions::Ten: return std::min(10, item.count);
        case BatchSellOptions::All: return item.count;
    }
    return 0;
}

std::int64_t EquipmentEventsHandler::SellPrice(const GameConfiguration& configuration, const Item& item,
                                               int units) {
    // With a sell price of 20, an upgrade price of 50 and level 3, two units pay 20 * 2 + 50 * 3 =
    // 190. Below level 1 the upgrade price is not looked up.
    const std::int64_t levels =
        item.level >= 1 ? SaturatingMultiply(configuration.GetItemUpgradeConfig(item).price, item.level) : 0;
    return SaturatingAdd(SaturatingMultiply(item.sellPrice.amount, units), levels);
}

void EquipmentEventsHandler::Sell(const ItemPtr& item, BatchSellOptions option) {
    const int units = UnitsOf(*item, option);
    if (units <= 0) return;
    const std::int64_t total = SellPrice(_rules.gameConfiguration, *item, units);
    const GameCurrency currency = item->sellPrice.currency;
    // Checked before anything changes, so a currency with no payout here leaves the item worn and
    // in the bag.
    if (currency != GameCurrency::Gold && currency != GameCurrency::ArenaCoins) {
        Log::Warning("Sell price for item {} not handled currency={}", item->id, NameOf(currency));
        return;
    }
    // Ten on a stack of 4 comes to 4 units, the whole stack, so a worn item is taken off; One
    // leaves it worn.
    if (units >= item->count && item->HasTag(ItemTag::Equipped)) UnEquip(item);
    if (currency == GameCurrency::Gold) {
        _rules.AwardGold(total, true, true, true);
    } else {
        _rules.AwardArenaCoins(total, true, true, true);
    }
    _rules.RemoveItem(*Item::Of(*item, units), true);
}

void EquipmentEventsHandler::OnDestroy() {
    onItemEquipped.Clear();
    onItemUnEquipped.Clear();
}

}  // namespace quellmor
