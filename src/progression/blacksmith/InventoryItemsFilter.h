#pragma once

#include "progression/inventory/InventoryItemsCollection.h"

namespace quellmor {

/// Once an item lies on the anvil, only the cells of its equals (same id, quality and level) can be taken;
/// the others are dimmed. The events carry the cells' objects, for the click selection and the drag controller.
class InventoryItemsFilter final : public Component {
public:
    Handle<InventoryItemsCollection> itemsCollection;
    Event<Object&> onMarkedAsActive;
    Event<Object&> onMarkedAsDisabled;
    Event<Object&> onReset;

    /// An item was put on the anvil.
    void MarkActive(const ItemPtr& item);
    void MarkAsActive(const Item& item);
    void MarkAsDisabled(const Item& item);
    /// An item left the anvil; with none left, every cell can be taken again.
    void ResetItem(const ItemPtr& item);
    /// Marks the cells again after the items on the anvil changed, say a level.
    void Reapply();

private:
    static bool Equal(const Item& a, const Item& b) {
        return a.id == b.id && a.quality == b.quality && a.level == b.level;
    }
    InventoryItem* CellOf(const Item& item) const;

    Items _items;
};

}  // namespace quellmor
