#pragma once

#include <vector>

#include "battle/spawning/TeamContexts.h"
#include "platform/ui/controls/Control.h"
#include "presentation/figures/CharacterBody.h"
#include "progression/inventory/EquipmentEventsHandler.h"
#include "progression/inventory/InventoryItemsCollection.h"

namespace quellmor {

/// One place of the equipment, for the item types it takes.
class EquipmentSlot final : public Component {
public:
    std::vector<ItemType> itemTypes;
    Handle<Image> icon;
    Handle<Image> defaultIcon;
    /// The item's cell, shown while the slot holds one; a tap on it takes the item off.
    Handle<InventoryItem> itemView;
    Handle<Button> removeButton;

    const ItemPtr& Item() const { return _item; }
    void SetItem(ItemPtr item);
    bool Accepts(const quellmor::Item& item) const;
    void UpdateView();
    void Reset() { SetItem(nullptr); }

private:
    ItemPtr _item;
};

/// The hero's slots and a figure that wears what they hold.
class CharacterEquipments final : public Component {
public:
    explicit CharacterEquipments(OfflineGameService& rules) : _rules(rules) {}

    Handle<CharacterBody> preview;
    Handle<PlayerContext> playerContext;
    /// In this order an item looks for its slot.
    std::vector<Handle<EquipmentSlot>> slots;
    InventoryCollection* playerInventory = nullptr;

    void OnItemEquipped(const ItemPtr& item);
    /// However it came off, it leaves its slots and the figures at once.
    void OnItemUnEquipped(const ItemPtr& item);
    void UnEquipItem(const ItemPtr& item);
    void UnEquip(const ItemPtr& item) { EquipmentEventsHandler::Instance(*this).UnEquip(item); }
    void Equip(const ItemPtr& item);
    /// Puts on the look and all that the bag says is worn, so that what was taken off is gone at once.
    void Redress();
    /// The next slot in order; its remove button takes off what it holds when tapped.
    void AddSlot(EquipmentSlot& slot);
    /// What the forge does to worn items: a worn stack that arrives takes its slots, one that leaves the bag
    /// empties them, and one that grows redraws them.
    void OnItemAwarded(const ItemPtr& item);
    void OnItemRemoved(const ItemPtr& part);
    void OnItemUpgraded(const Item& item);

    void OnEnable() override;

private:
    std::vector<DressableBody*> Bodies() const;

    OfflineGameService& _rules;
};

}  // namespace quellmor
