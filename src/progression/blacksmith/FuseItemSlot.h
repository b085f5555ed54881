#pragma once

#include <functional>

#include "progression/views/InventoryItem.h"

namespace quellmor {

/// One place on the anvil. It holds a cell of its own that shows the item put there; the grid's cell stays.
class FuseItemSlot final : public Component {
public:
    /// The frame that flashes when a fuse is tried without this slot's item.
    Handle<Image> errorFrame;
    Handle<Object> itemContainer;
    Handle<InventoryItem> inventoryItem;
    Handle<Object> resetButton;
    /// Builds the slot's cell. It is set by the screen.
    std::function<InventoryItem&(Object& container)> makeCell;
    /// Refuses an item, such as one that already lies in another slot.
    std::function<bool(const Item& item)> accepts;

    Event<const ItemPtr&> onItemAdded;
    Event<const ItemPtr&> onItemRemoved;
    Event<const ItemPtr&> onItemReset;

    const ItemPtr& Item() const;
    /// A drop: the carried copy is taken apart and the slot shows its item. False when the slot refused it.
    bool SetItem(Object& dropped);
    /// A tap on a grid's cell. False when the slot refused it.
    bool SetItem(const InventoryItem& cell);
    void ResetItem() { Reset(true); }
    /// Empties the slot without announcing the item's removal, after a fuse took it.
    void ResetWithoutRemove() { Reset(false); }

    void OnDisable() override { ResetItem(); }

private:
    bool Place(const ItemPtr& item);
    void Reset(bool announceRemoval);
};

}  // namespace quellmor
