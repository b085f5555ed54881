/*
 * Keeps the equipment slots, the item tags and the dressed figures in agreement. Equipping clears
 * rival items, fills the slots and dresses the bodies; taking off clears the slots and the tag and
 * passes the item to the equipment events. Since a piece cannot be taken off a figure singly here,
 * Redress loads the plain look again and puts on all that is still worn. Enabling the panel
 * rebuilds the slots from the bag's tags.
 */
#include "progression/inventory/CharacterEquipments.h"

#include <algorithm>

#include "battle/fighters/BaseCharacter.h"
#include "core/items/ItemLook.h"
#include "core/util/Collections.h"

namespace quellmor {

void EquipmentSlot::SetItem(ItemPtr item) {
    _item = std::move(item);
    UpdateView();
}

bool EquipmentSlot::Accepts(const quellmor::Item& item) const {
    return Utils::Contains(item.itemType, itemTypes);
}

void EquipmentSlot::UpdateView() {
    const bool filled = _item != nullptr;
    defaultIcon->SetEnabled(!filled);
    removeButton->Owner().SetActive(filled);
    // The cell and the icon are optional; the default icon and the remove button must be set.
    if (itemView) itemView->SetItem(_item);
    if (icon) {
        icon->SetEnabled(filled);
        if (filled) icon->SetPicture(_item->icon);
    }
}

void CharacterEquipments::AddSlot(EquipmentSlot& slot) {
    slots.emplace_back(slot);
    slot.removeButton->onClick.Add(*this, [this, &slot] {
        // The pointer is copied because UnEquipItem resets this slot, which would empty a mere
        // reference to its item halfway through.
        if (const ItemPtr item = slot.Item()) UnEquipItem(item);
    });
}

void CharacterEquipments::OnEnable() {
    preview->LoadLook(
        _rules.gameConfiguration.characterTemplates.at(static_cast<std::size_t>(_rules.gameState.gender)));
    for (const Handle<EquipmentSlot>& slot : slots) slot->Reset();
    // A list of its own, as equipping one item may take the tag off another.
    const Items worn = playerInventory->FindAllByTag(ItemTag::Equipped);
    for (const ItemPtr& item : worn) OnItemEquipped(item);
}

void CharacterEquipments::OnItemEquipped(const ItemPtr& item) {
    // A costume has no slot, so the one of its kind that was worn makes way here.
    if (Utils::IsCloth(*item)) {
        for (const ItemPtr& worn : playerInventory->FindAllByType(item->itemType)) {
            if (worn->HasTag(ItemTag::Equipped) && !Item::Equals(*worn, *item)) UnEquipItem(worn);
        }
    }
    const int wanted = item->HasTag(ItemTag::MultiSlot) ? 2 : 1;
    int filled = 0;
    for (const Handle<EquipmentSlot>& slot : slots) {
        if (filled == wanted) break;
        if (!slot->Accepts(*item)) continue;
        // Taking off a held item frees all its slots: if it filled two and the new one needs one,
        // the second stays empty. An item without a uuid is simply replaced.
        if (const ItemPtr held = slot->Item(); held && !held->uuid.empty() && !Item::Equals(*held, *item))
            UnEquipItem(held);
        slot->SetItem(item);
        ++filled;
    }
    // Also reached when no slot accepted the item, as with a costume.
    Equip(item);
}

void CharacterEquipments::OnItemAwarded(const ItemPtr& item) {
    const bool shown = std::ranges::any_of(slots, [&item](const Handle<EquipmentSlot>& slot) {
        return slot->Item() && Item::Equals(*slot->Item(), *item);
    });
    if (item->HasTag(ItemTag::Equipped) && !shown) OnItemEquipped(item);
}

void CharacterEquipments::OnItemRemoved(const ItemPtr& part) {
    // While the bag still finds this uuid, the item stays worn.
    if (playerInventory->FindByUuid(part->uuid)) return;
    bool emptied = false;
    for (const Handle<EquipmentSlot>& slot : slots) {
        if (!slot->Item() || !Item::Equals(*slot->Item(), *part)) continue;
        slot->Reset();
        emptied = true;
    }
    if (emptied) Redress();
}

void CharacterEquipments::OnItemUpgraded(const Item& item) {
    for (const Handle<EquipmentSlot>& slot : slots) {
        if (slot->Item() && Item::Equals(*slot->Item(), item)) slot->UpdateView();
    }
}

void CharacterEquipments::OnItemUnEquipped(const ItemPtr& item) {
    for (const Handle<EquipmentSlot>& slot : slots) {
        if (slot->Item() && Item::Equals(*slot->Item(), *item)) slot->Reset();
    }
    Redress();
}

void CharacterEquipments::UnEquipItem(const ItemPtr& item) {
    for (const Handle<EquipmentSlot>& slot : slots) {
        if (slot->Item() && Item::Equals(*slot->Item(), *item)) slot->Reset();
    }
    // The tag goes before the event, so that a Redress following from it does not put the item on
    // again.
    item->RemoveTag(ItemTag::Equipped);
    UnEquip(item);
}

void CharacterEquipments::Equip(const ItemPtr& item) {
    Utils::TryEquip(*item, Bodies());
}

void CharacterEquipments::Redress() {
    const std::string& look =
        _rules.gameConfiguration.characterTemplates.at(static_cast<std::size_t>(_rules.gameState.gender));
    const std::vector<DressableBody*> bodies = Bodies();
    // The cast relies on Bodies adding nothing but character bodies.
    for (DressableBody* body : bodies) static_cast<CharacterBody*>(body)->LoadLook(look);
    for (const ItemPtr& item : Utils::FindClothAndEquipped(*playerInventory)) Utils::TryEquip(*item, bodies);
}

std::vector<DressableBody*> CharacterEquipments::Bodies() const {
    // A hidden figure is dressed anew when the panel shows.
    std::vector<DressableBody*> bodies;
    if (Owner().ActiveInScene()) bodies.push_back(preview.Get());
    // The hero in the field counts only while alive and with a figure; the list may be empty, and
    // then nothing is dressed.
    const PlayerAI* hero = playerContext ? playerContext->playerAI.Get() : nullptr;
    if (hero && hero->stats.status == AliveStatus::Alive && hero->character4D)
        bodies.push_back(hero->character4D.Get());
    return bodies;
}

}  // namespace quellmor
