/*
 * Both SetItem forms end in Place, which empties the slot through Reset before it builds a new
 * cell, so a replaced item is announced as removed before its successor is announced as added.
 */
#include "progression/blacksmith/FuseItemSlot.h"

namespace quellmor {

const ItemPtr& FuseItemSlot::Item() const {
    static const ItemPtr none;
    return inventoryItem ? inventoryItem->Item() : none;
}

bool FuseItemSlot::SetItem(Object& dropped) {
    const auto* cell = dropped.GetInChildren<InventoryItem>();
    const ItemPtr item = cell ? cell->Item() : nullptr;
    dropped.Destroy();
    return item && Place(item);
}

bool FuseItemSlot::SetItem(const InventoryItem& cell) {
    return cell.Item() && Place(cell.Item());
}

bool FuseItemSlot::Place(const ItemPtr& item) {
    // An item already lying here counts as accepted, with no rebuilt cell and no events.
    if (Item() && Item()->uuid == item->uuid) return true;
    if (accepts && !accepts(*item)) return false;
    ResetItem();
    InventoryItem& shown = makeCell(*itemContainer);
    shown.SetItem(item);
    inventoryItem = shown;
    if (resetButton) resetButton->SetActive(true);
    onItemAdded.Raise(item);
    return true;
}

void FuseItemSlot::Reset(bool announceRemoval) {
    if (resetButton) resetButton->SetActive(false);
    if (!inventoryItem) return;
    // Held here because the events below still need the item once its cell is destroyed.
    const ItemPtr item = inventoryItem->Item();
    inventoryItem->Owner().Destroy();
    inventoryItem = {};
    if (!item) return;
    onItemReset.Raise(item);
    if (announceRemoval) onItemRemoved.Raise(item);
}

}  // namespace quellmor
