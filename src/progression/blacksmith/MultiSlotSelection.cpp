/*
 * Connects taps on the grid's cells with the fuse slots and keeps the rings in step. A tap ends in
 * a slot's SetItem or ResetItem, while OnSlotFilled and DeSelectItem keep the record of which
 * cell's item lies in which slot. Whether a cell reacts to taps depends on its click listener,
 * which MarkAsActive and MarkAsDisabled set and clear.
 */
#include "progression/blacksmith/MultiSlotSelection.h"

namespace quellmor {

void MultiSlotSelection::OnEnable() {
    _items.clear();
    _selectedIds.clear();
    if (!inventoryItemsCollection) return;
    for (const auto& [uuid, cell] : inventoryItemsCollection->InventoryItems) {
        if (cell) OnInventoryItemAdded(*cell);
    }
}

void MultiSlotSelection::OnDisable() {
    // Walks a copy, because emptying a slot can lead back to DeSelectItem or OnReset, which erase
    // from the map.
    for (const auto& [object, slot] : std::map(_selectedIds)) {
        if (slot) slot->ResetItem();
    }
    _selectedIds.clear();
    for (const auto& [object, cell] : _items) {
        if (!cell) continue;
        cell->onClick.Clear();
        Ring(*cell, false);
    }
}

InventoryItem* MultiSlotSelection::Known(const Object& object) const {
    const auto found = _items.find(&object);
    return found == _items.end() ? nullptr : found->second.Get();
}

void MultiSlotSelection::Listen(InventoryItem& cell) {
    // Clearing first keeps a single listener however often a cell is marked active. With two, one
    // tap would fill a slot and empty it again at once.
    cell.onClick.Clear();
    cell.onClick.Add(*this, [this, &cell] { OnItemClicked(cell); });
}

void MultiSlotSelection::OnInventoryItemAdded(InventoryItem& cell) {
    if (!Running()) return;
    _items[&cell.Owner()] = cell;
    Listen(cell);
    // A filled slot tells the filter about the newcomer, which dims it unless it matches.
    for (const Handle<FuseItemSlot>& slot : slots) {
        if (slot && slot->Item()) {
            slot->onItemAdded.Raise(slot->Item());
            break;
        }
    }
}

void MultiSlotSelection::OnInventoryItemRemoved(InventoryItem& cell) {
    if (!Running()) return;
    Ring(cell, false);
    _items.erase(&cell.Owner());
}

void MultiSlotSelection::OnItemClicked(InventoryItem& cell) {
    if (!cell.Item()) return;
    for (const Handle<FuseItemSlot>& slot : slots) {
        // All slots are searched for the item before an empty one is looked for; otherwise a
        // second tap could try to place it again.
        if (slot && slot->Item() && slot->Item()->uuid == cell.Item()->uuid) return slot->ResetItem();
    }
    for (const Handle<FuseItemSlot>& slot : slots) {
        if (slot && !slot->Item()) {
            // If this slot refuses the item, the tap ends here and later empty slots are not
            // tried.
            slot->SetItem(cell);
            return;
        }
    }
}

void MultiSlotSelection::OnSlotFilled(FuseItemSlot& slot, const ItemPtr& item) {
    if (!Running() || !inventoryItemsCollection) return;
    InventoryItem* cell = inventoryItemsCollection->TryGetInventoryItem(*item);
    if (!cell || !Known(cell->Owner())) return;
    _selectedIds[&cell->Owner()] = slot;
    Ring(*cell, true);
}

void MultiSlotSelection::DeSelectItem(FuseItemSlot& slot) {
    for (auto entry = _selectedIds.begin(); entry != _selectedIds.end(); ++entry) {
        if (entry->second.Get() != &slot) continue;
        if (InventoryItem* cell = Known(*entry->first)) Ring(*cell, false);
        // The erase invalidates the iterator, so the method has to return right after it.
        _selectedIds.erase(entry);
        return;
    }
}

void MultiSlotSelection::MarkAsActive(Object& object) {
    if (!Running()) return;
    if (InventoryItem* cell = Known(object)) Listen(*cell);
}

void MultiSlotSelection::MarkAsDisabled(Object& object) {
    if (!Running()) return;
    if (InventoryItem* cell = Known(object)) cell->onClick.Clear();
}

void MultiSlotSelection::OnReset(Object& object) {
    if (!Running()) return;
    if (InventoryItem* cell = Known(object)) Ring(*cell, false);
    _selectedIds.erase(&object);
}

}  // namespace quellmor
