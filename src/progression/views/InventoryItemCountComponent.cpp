/*
 * Counts one item's units in the bag for a label and for spending. The bag is asked afresh on each
 * call, so no stored count can go stale.
 */
#include "progression/views/InventoryItemCountComponent.h"

#include "core/text/NumberText.h"

namespace quellmor {

int InventoryItemCountComponent::GetItemsCount() const {
    return InventoryCollection::GetItemsCount(playerInventoryCollection.FindById(inventoryItemId));
}

void InventoryItemCountComponent::UpdateView() {
    canvas->SetEnabled(true);
    countView->SetText(Utils::Normalize(std::int64_t{GetItemsCount()}));
}

// Checks before it removes, so a shortage takes nothing. The label keeps its text until UpdateView
// runs.
bool InventoryItemCountComponent::TryConsume(int units) {
    if (GetItemsCount() < units) return false;
    playerInventoryCollection.RemoveItem(inventoryItemId, units);
    return true;
}

void InventoryItemCountComponent::OnCreate() {
    if (!canvas) canvas = Owner().Require<Canvas>();
}

void InventoryItemCountComponent::OnDisable() {
    if (canvas) canvas->SetEnabled(false);
}

}  // namespace quellmor
