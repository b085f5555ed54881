/*
 * Keeps at most one grid cell selected, marks it with its ring and reports changes through
 * onInventoryItemSelected. Cells are remembered by the address of their object, and a click looks
 * that address up again before it selects. When the selected cell is removed or hidden, the
 * selection moves to the first visible one if selectFirst is set; otherwise listeners get null.
 */
#include "progression/inventory/InventoryItemSelection.h"

namespace quellmor {

void InventoryItemSelection::OnEnable() {
    if (resetOnEnable) Selectables.clear();
    if (updateOnEnable) UpdateSelectables();
}

void InventoryItemSelection::OnDisable() {
    // The ring goes off before the handle is cleared, as the cell can't be reached through it
    // afterwards. No event is raised here.
    Mark(selected.Get(), false);
    selected = {};
}

void InventoryItemSelection::UpdateSelectables() {
    for (const auto& [uuid, cell] : inventoryItemsCollection->InventoryItems) {
        if (cell) OnInventoryItemAdded(*cell);
    }
    if (!selected && selectFirst) SelectFirstVisible();
}

void InventoryItemSelection::OnInventoryItemAdded(InventoryItem& cell) {
    if (!Owner().ActiveInScene()) return;
    if (Knows(cell)) {
        if (!selected && selectFirst) SelectFirstVisible();
        return;
    }
    Remember(cell);
    if (selected || !selectFirst) return;
    const auto& cells = inventoryItemsCollection->InventoryItems;
    if (!cells.empty() && cells.begin()->second) OnItemSelected(&cells.begin()->second->Owner());
}

void InventoryItemSelection::OnInventoryItemRemoved(InventoryItem& cell) {
    if (!Owner().ActiveInScene()) return;
    // Forgetting the cell makes a late click on it find no entry and do nothing.
    Selectables.erase(&cell.Owner());
    // Removing a cell that is not selected leaves the selection alone and raises nothing.
    if (selected.Get() != &cell) return;
    selected = {};
    if (selectFirst) return SelectFirstVisible();
    onInventoryItemSelected.Raise(nullptr);
}

void InventoryItemSelection::OnItemSelected(const Object* id) {
    if (!Owner().ActiveInScene()) return;
    const auto known = Selectables.find(id);
    // Selecting the current cell again stops here, so listeners hear only real changes.
    if (known == Selectables.end() || !known->second || known->second == selected) return;
    Mark(selected.Get(), false);
    selected = known->second;
    Mark(selected.Get(), true);
    onInventoryItemSelected.Raise(selected.Get());
}

void InventoryItemSelection::SelectItem(InventoryItem& cell) {
    if (!Knows(cell)) Remember(cell);
    OnItemSelected(&cell.Owner());
}

void InventoryItemSelection::SelectFirstVisible() {
    // Goes by the order of the collection's items, not by that of the cell map, and skips items
    // with no cell or a hidden one.
    for (const ItemPtr& item : inventoryItemsCollection->collection->items) {
        InventoryItem* cell = inventoryItemsCollection->TryGetInventoryItem(*item);
        if (cell && cell->Owner().Active()) return SelectItem(*cell);
    }
}

void InventoryItemSelection::KeepVisible() {
    if (selected && selected->Owner().Active()) return;
    Mark(selected.Get(), false);
    selected = {};
    if (selectFirst) SelectFirstVisible();
    // Null is sent only if no replacement was found; a found one was already reported by
    // OnItemSelected.
    if (!selected) onInventoryItemSelected.Raise(nullptr);
}

bool InventoryItemSelection::Knows(const InventoryItem& cell) const {
    // An object's address may be taken again by a later cell, which is then new.
    const auto known = Selectables.find(&cell.Owner());
    return known != Selectables.end() && known->second.Get() == &cell;
}

void InventoryItemSelection::Remember(InventoryItem& cell) {
    const Object* id = &cell.Owner();
    Selectables[id] = cell;
    // Cleared first, so a cell remembered again has one click handler and not two. This drops
    // handlers that others added as well.
    cell.onClick.Clear();
    cell.onClick.Add(*this, [this, id] { OnItemSelected(id); });
}

void InventoryItemSelection::Mark(InventoryItem* cell, bool selected) {
    if (cell) cell->cell->selectedRing->SetActive(selected);
}

}  // namespace quellmor
