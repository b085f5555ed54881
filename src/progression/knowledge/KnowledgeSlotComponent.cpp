/*
 * Fills and empties one slot; Insert and Reset switch the same views opposite ways, and Insert of
 * a null item ends in Reset.
 */
#include "progression/knowledge/KnowledgeSlotComponent.h"

namespace quellmor {

void KnowledgeSlotComponent::Insert(ItemPtr item) {
    if (!item) return Reset();
    _item = std::move(item);
    lockObject->SetActive(false);
    inventoryItem->SetItem(_item);
    // Being in the slot already says that it is worn.
    inventoryItem->cell->equippedMark->SetActive(false);
    inventoryItem->Owner().SetActive(true);
    background->SetActive(false);
    removeButton->Owner().SetActive(true);
    addButton->Owner().SetActive(false);
}

void KnowledgeSlotComponent::Reset() {
    _item = nullptr;
    inventoryItem->Reset();
    inventoryItem->Owner().SetActive(false);
    background->SetActive(true);
    removeButton->Owner().SetActive(false);
    addButton->Owner().SetActive(true);
    // Raised last, so that listeners find the slot already empty.
    OnItemReset.Raise(*this);
}

}  // namespace quellmor
