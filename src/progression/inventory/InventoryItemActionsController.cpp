/*
 * Decides which actions the selected item offers and carries them out. UpdateItemActions stores
 * the item, and the price, the amount toggles and the buttons then work from that stored item.
 * Putting on, taking off and selling go through EquipmentEventsHandler, while using an item takes
 * one unit from the bag here and then hands over to the speed-up bank, the bonus box window or a
 * random award.
 */
#include "progression/inventory/InventoryItemActionsController.h"

#include <algorithm>

#include "core/text/NumberText.h"
#include "core/util/Collections.h"
#include "core/util/RandomChoice.h"
#include "platform/base/Log.h"
#include "presentation/popup/PopupController.h"

namespace quellmor {
namespace {

constexpr std::string_view BonusBox = "BonusBox";
constexpr std::string_view RandomRingItem = "RandomRingItem";
constexpr std::string_view RandomNecklaceItem = "RandomNecklaceItem";

}  // namespace

void InventoryItemActionsController::UpdateItemActions(InventoryItem* cell) {
    // The order of the checks matters: IsIgnored reads the cell's item, so both the cell and its
    // item must be known to exist by then.
    if (!cell || !cell->Item() || cell->Item()->count < 1 || IsIgnored(*cell)) {
        EnableButtons(false, false, false);
        unequipButton->Owner().SetActive(false);
        batchSellOptionsContainer->SetActive(false);
        return;
    }
    // Stored before the default toggle is set, so that an amount handler run by that change would
    // price the new item and not the one before.
    _item = cell->Item();
    if (defaultBatchSellOptionToggle) defaultBatchSellOptionToggle->SetOn(true);
    const Item& item = *_item;
    const bool wearable =
        item.HasTag(ItemTag::Equipment) || item.HasTag(ItemTag::KnowledgeScroll) || Utils::IsCloth(item);
    const bool equip = wearable && !item.HasTag(ItemTag::Equipped);
    const bool sell = item.HasTag(ItemTag::Sellable);
    EnableButtons(equip, sell, CanUse(item));
    // Only cloth gets this button. Worn equipment and scrolls show neither equip nor unequip here.
    unequipButton->Owner().SetActive(Utils::IsCloth(item) && item.HasTag(ItemTag::Equipped));
    // The amounts belong to a sale: with nothing to sell they have nothing to say.
    if (sell) {
        // Prices the units a sale would really take: with Ten selected and 7 in the stack, the
        // price is for 7.
        UpdateSellPrice(EquipmentEventsHandler::UnitsOf(item, _selectedBatchSellOption));
    } else {
        batchSellOptionsContainer->SetActive(false);
    }
}

bool InventoryItemActionsController::IsIgnored(const InventoryItem& cell) const {
    return Utils::Contains(cell.Item()->itemType, ignoreActionForTypes);
}

void InventoryItemActionsController::EnableButtons(bool equip, bool sell, bool use) const {
    equipButton->Owner().SetActive(equip);
    sellButton->Owner().SetActive(sell);
    useButton->Owner().SetActive(use);
}

void InventoryItemActionsController::UpdateSellPrice(int count) const {
    const std::int64_t total = EquipmentEventsHandler::SellPrice(_rules.gameConfiguration, *_item, count);
    // A choice of amount makes sense only for a stack of more than one; a single item shows its
    // price without the toggles.
    batchSellOptionsContainer->SetActive(_item->HasTag(ItemTag::Stackable) && _item->count > 1);
    priceView->SetText(Utils::Normalize(total, {.ThousandMinValue = 10000}));
    for (const CurrencyIcon& icon : currencyIcons)
        icon.icon->SetEnabled(icon.currency == _item->sellPrice.currency);
}

void InventoryItemActionsController::SetOneBatchSellOption(bool isOn) {
    // A toggle that goes off also reports here, and must not change the option that another toggle
    // has just chosen.
    if (!isOn || !_item) return;
    _selectedBatchSellOption = BatchSellOptions::One;
    UpdateSellPrice(1);
}

void InventoryItemActionsController::SetTenBatchSellOption(bool isOn) {
    if (!isOn || !_item) return;
    _selectedBatchSellOption = BatchSellOptions::Ten;
    // Capped at the stack in the same way as UnitsOf, so the price shown matches what the sale
    // pays.
    UpdateSellPrice(std::min(10, _item->count));
}

void InventoryItemActionsController::SetAllBatchSellOption(bool isOn) {
    if (!isOn || !_item) return;
    _selectedBatchSellOption = BatchSellOptions::All;
    UpdateSellPrice(_item->count);
}

void InventoryItemActionsController::SellItem() {
    if (_item) EquipmentEventsHandler::Instance(*this).Sell(_item, _selectedBatchSellOption);
}

void InventoryItemActionsController::EquipItem(const ItemPtr& item) {
    if (item) EquipmentEventsHandler::Instance(*this).Equip(item);
}

void InventoryItemActionsController::UnEquipItem() {
    // The tag is tested here because UnEquip raises its event whether or not the item was worn.
    if (_item && _item->HasTag(ItemTag::Equipped)) EquipmentEventsHandler::Instance(*this).UnEquip(_item);
}

bool InventoryItemActionsController::CanUse(const Item& item) const {
    if (!item.HasTag(ItemTag::Usable)) return false;
    if (const SpeedupItemBank* bank = speedupController.Get(); bank && bank->Takes(item)) return true;
    // The box counts as usable only while its window exists, which is what lets UseItem open that
    // window without a check of its own.
    if (item.id == BonusBox) return bonusBoxController.Get() != nullptr;
    return item.id == RandomRingItem || item.id == RandomNecklaceItem;
}

void InventoryItemActionsController::UseItem() {
    // Checked again before a unit is taken, so an item that nothing here handles is not used up.
    if (!_item || _item->count < 1 || !CanUse(*_item)) return;
    // Holds on to the item for the steps below, even if the removal leads to another one being
    // selected and _item replaced.
    const ItemPtr used = _item;
    _rules.RemoveItem(*Item::Of(*used, 1), true);
    // The bank is asked first, as in CanUse, and the ids are compared only if it does not handle
    // the item.
    if (SpeedupItemBank* bank = speedupController.Get(); bank && bank->TryHandleItemUsed(*used)) return;
    if (used->id == BonusBox) {
        bonusBoxController->Open();
    } else if (used->id == RandomRingItem) {
        AwardRandomItemOfType(ItemType::Ring);
    } else if (used->id == RandomNecklaceItem) {
        AwardRandomItemOfType(ItemType::Necklace);
    } else {
        Log::Warning("Not found Use action handler for item '{}'", used->id);
    }
}

void InventoryItemActionsController::AwardRandomItemOfType(ItemType type) {
    const InventoryCollection& catalogue = _rules.gameConfiguration.gameInventoryCollection;
    const Items templates = catalogue.FindAllByType(type);
    if (templates.empty()) return;
    // Every template of the type is as likely as the next.
    const ItemPtr& picked = templates[Utils::PickIndex(std::vector<int>(templates.size(), 1), GetRandom())];
    // Creates a new item from the chosen template's id; the template itself stays in the catalogue
    // and is never awarded.
    const ItemPtr item = catalogue.Create(picked->id, GetRandom());
    _rules.AwardItem(*item, true);
    if (RewardsWindow* window = rewardsController.Get()) window->AwardItems({item}, {});
}

}  // namespace quellmor
