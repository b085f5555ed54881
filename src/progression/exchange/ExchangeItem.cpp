/*
 * Fills one offer's view: the resources asked for, the reward and the state of the button.
 * SetDefinition stores the offer and redraws everything through UpdateView, while UpdateItemCount
 * changes one check between redraws. Both end in UpdateButton, which reads the checks and not the
 * bag. The suppliers must be set before the first definition arrives.
 */
#include "progression/exchange/ExchangeItem.h"

#include "core/text/NumberText.h"

namespace quellmor {

void ExchangeItem::SetDefinition(ExchangeItemDefinition definition) {
    _definition = std::move(definition);
    UpdateView();
}

void ExchangeItem::UpdateView() {
    const std::vector<ItemCountEntry>& required = _definition.requiredItems;
    for (std::size_t index = 0; index < requiredItemContainers.size(); ++index) {
        // A sign shows only when another resource follows: with three resources, signs 0 and 1
        // show and sign 2 hides.
        if (index < plusSigns.size()) plusSigns[index]->SetActive(index + 1 < required.size());
        const bool shown = index < required.size();
        requiredItemContainers[index]->SetActive(shown);
        if (!shown) continue;

        CellAt(index).SetItem(Shown(required[index]));
        const int owned = playerItemsCountSupplier(required[index].itemId);
        playerItemsCount.at(index)->SetArgs({Utils::Normalize(std::int64_t{owned})});
        existingItemCheckSign.at(index)->SetActive(Satisfied(index, owned));
    }

    if (!_rewardInventoryItem) _rewardInventoryItem = inventoryItemSupplier(*rewardItemContainer);
    _rewardInventoryItem->SetItem(Shown(_definition.rewardItem));
    UpdateButton();
}

void ExchangeItem::UpdateItemCount(std::size_t index, int owned) {
    existingItemCheckSign.at(index)->SetActive(Satisfied(index, owned));
    UpdateButton();
}

InventoryItem& ExchangeItem::CellAt(std::size_t index) {
    if (_inventoryItems.size() <= index) _inventoryItems.resize(index + 1);
    Handle<InventoryItem>& cell = _inventoryItems[index];
    // A cell is made once and reused by later offers; it goes to the front of its holder, before
    // the owned count.
    if (!cell) {
        cell = inventoryItemSupplier(*requiredItemContainers[index]);
        cell->Owner().SetSiblingIndex(0);
    }
    return *cell;
}

ItemPtr ExchangeItem::Shown(const ItemCountEntry& entry) const {
    return Item::Of(gameInventoryCollection.GetTemplate(entry.itemId), entry.itemCount);
}

bool ExchangeItem::Satisfied(std::size_t index, int owned) const {
    return owned >= _definition.requiredItems.at(index).itemCount;
}

void ExchangeItem::UpdateButton() const {
    const std::size_t required = _definition.requiredItems.size();
    std::size_t checked = 0;
    // Checks past the offer's resources may be left from a longer offer and are not counted. With
    // more resources than checks the button stays off.
    for (std::size_t index = 0; index < required && index < existingItemCheckSign.size(); ++index)
        checked += existingItemCheckSign[index]->Active() ? 1 : 0;
    exchangeButton->SetInteractable(checked >= required);
}

}  // namespace quellmor
