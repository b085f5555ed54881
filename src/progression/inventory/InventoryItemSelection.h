#pragma once

#include <map>

#include "progression/inventory/InventoryItemsCollection.h"

namespace quellmor {

/// One selected cell of a grid, marked with its ring. Cells are known by their objects.
class InventoryItemSelection final : public Component {
public:
    bool resetOnEnable = true;
    bool updateOnEnable = true;
    /// Chooses the first item whenever none is chosen. Off, the player does the choosing.
    bool selectFirst = true;
    Handle<InventoryItem> selected;
    Handle<InventoryItemsCollection> inventoryItemsCollection;
    /// None when the last visible cell went.
    Event<InventoryItem*> onInventoryItemSelected;
    std::map<const Object*, Handle<InventoryItem>> Selectables;

    void UpdateSelectables();
    void SelectFirstIfAvailable() {}
    void OnInventoryItemAdded(InventoryItem& cell);
    void OnInventoryItemRemoved(InventoryItem& cell);
    void OnItemSelected(const Object* id);
    void SelectItem(InventoryItem& cell);
    /// The first item of the collection whose cell shows.
    void SelectFirstVisible();
    /// Moves the selection off a cell that was hidden, to the first visible one or to none.
    void KeepVisible();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { onInventoryItemSelected.Clear(); }

private:
    bool Knows(const InventoryItem& cell) const;
    void Remember(InventoryItem& cell);
    static void Mark(InventoryItem* cell, bool selected);
};

/// Tells the controls that need an item whether one is selected.
class ItemSelectionAdapter final : public Component {
public:
    Handle<InventoryItemSelection> selection;
    Event<bool> onExistingItemSelected;

    void OnItemSelected(InventoryItem* cell) { onExistingItemSelected.Raise(cell && cell->Item()); }
    void OnInventoryItemRemoved(InventoryItem& cell) {
        if (selection && selection->selected.Get() == &cell) OnItemSelected(nullptr);
    }
};

}  // namespace quellmor
