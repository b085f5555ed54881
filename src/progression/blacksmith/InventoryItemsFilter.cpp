/*
 * Keeps a list of the items on the anvil and marks the grid's cells by comparing their items with
 * the first in it. MarkActive and ResetItem change the list; Reapply turns it into marks and
 * events.
 */
#include "progression/blacksmith/InventoryItemsFilter.h"

namespace quellmor {

void InventoryItemsFilter::MarkActive(const ItemPtr& item) {
    _items.push_back(item);
    Reapply();
}

void InventoryItemsFilter::Reapply() {
    if (!itemsCollection || !itemsCollection->collection) return;
    // A copy, so that a handler changing the collection cannot upset the loops.
    const Items items = itemsCollection->collection->items;
    if (_items.empty()) {
        for (const ItemPtr& each : items) MarkAsActive(*each);
        return;
    }
    // The first item placed decides; the others placed after it are its equals.
    const Item& placed = *_items.front();
    for (const ItemPtr& each : items) {
        if (Equal(*each, placed)) {
            MarkAsActive(*each);
        } else {
            MarkAsDisabled(*each);
        }
    }
}

InventoryItem* InventoryItemsFilter::CellOf(const Item& item) const {
    return itemsCollection ? itemsCollection->TryGetInventoryItem(item) : nullptr;
}

void InventoryItemsFilter::MarkAsActive(const Item& item) {
    InventoryItem* cell = CellOf(item);
    if (!cell) return;
    cell->disable->SetEnabled(false);
    onMarkedAsActive.Raise(cell->Owner());
}

void InventoryItemsFilter::MarkAsDisabled(const Item& item) {
    InventoryItem* cell = CellOf(item);
    if (!cell) return;
    cell->disable->SetEnabled(true);
    onMarkedAsDisabled.Raise(cell->Owner());
}

void InventoryItemsFilter::ResetItem(const ItemPtr& item) {
    if (InventoryItem* cell = CellOf(*item)) onReset.Raise(cell->Owner());
    // Drops every entry with this uuid, since MarkActive adds an item again each time it is
    // announced. While other items remain, the marks stay as they are.
    std::erase_if(_items, [&](const ItemPtr& each) { return each->uuid == item->uuid; });
    if (_items.empty()) Reapply();
}

}  // namespace quellmor
