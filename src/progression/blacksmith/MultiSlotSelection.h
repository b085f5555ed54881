#pragma once

#include <map>
#include <vector>

#include "progression/blacksmith/FuseItemSlot.h"
#include "progression/inventory/InventoryItemsCollection.h"

namespace quellmor {

/// Fills the fuse slots by taps on the grid's cells: a tap puts the cell's item into the first empty slot and
/// rings the cell, a second tap takes it out again. An item fills one slot, however it got there. Cells are
/// known by their objects.
class MultiSlotSelection final : public Component {
public:
    std::vector<Handle<FuseItemSlot>> slots;
    Handle<InventoryItemsCollection> inventoryItemsCollection;

    void OnInventoryItemAdded(InventoryItem& cell);
    void OnInventoryItemRemoved(InventoryItem& cell);
    void OnItemClicked(InventoryItem& cell);
    /// A slot took an item, by a tap or a drop: its cell is ringed and taken out again by the next tap.
    void OnSlotFilled(FuseItemSlot& slot, const ItemPtr& item);
    void DeSelectItem(FuseItemSlot& slot);
    void MarkAsActive(Object& object);
    void MarkAsDisabled(Object& object);
    void OnReset(Object& object);

    void OnEnable() override;
    void OnDisable() override;

private:
    InventoryItem* Known(const Object& object) const;
    void Listen(InventoryItem& cell);
    static void Ring(InventoryItem& cell, bool selected) { cell.cell->selectedRing->SetActive(selected); }

    std::map<const Object*, Handle<InventoryItem>> _items;
    std::map<const Object*, Handle<FuseItemSlot>> _selectedIds;
};

}  // namespace quellmor
