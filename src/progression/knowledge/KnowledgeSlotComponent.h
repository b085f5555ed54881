#pragma once

#include "platform/ui/controls/Control.h"
#include "progression/views/InventoryItem.h"

namespace quellmor {

/// One knowledge slot of the soul window. The scroll that fills it carries the slot's tag; the slot's place in the
/// window's list is the soul tier that unlocks it.
class KnowledgeSlotComponent final : public Component {
public:
    ItemTag slotTag = ItemTag::Slot_0;
    Handle<InventoryItem> inventoryItem;
    /// Shown while the slot is empty.
    Handle<Object> background;
    Handle<Button> addButton;
    Handle<Button> removeButton;
    Handle<Object> lockObject;
    Event<KnowledgeSlotComponent&> OnItemReset;

    /// The bag's own scroll, or none.
    const ItemPtr& Item() const { return _item; }
    /// None empties the slot.
    void Insert(ItemPtr item);
    void Reset();

    void OnDestroy() override { OnItemReset.Clear(); }

private:
    ItemPtr _item;
};

}  // namespace quellmor
