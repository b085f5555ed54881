/*
 * Lets the player pick a scroll from a grid and puts it into the slot that was set before Open.
 * EquipSelected only hands the scroll to EquipmentEventsHandler; the slot is filled in
 * OnScrollEquipped, which listens from Open to Close and closes the window when done.
 */
#include "progression/knowledge/KnowledgeItemsCollectionController.h"

#include "battle/spawning/TeamContexts.h"
#include "core/rules/OfflineGameService.h"
#include "presentation/gates/RequireStageController.h"
#include "progression/inventory/EquipmentEventsHandler.h"
#include "progression/knowledge/KnowledgeSlotComponent.h"
#include "progression/soul/SoulController.h"

namespace quellmor {

void KnowledgeItemsCollectionController::Open() {
    if (!knowledgeSlotComponent) return;
    _equipped = EquipmentEventsHandler::Instance(*this).onItemEquipped.Add(
        *this, &KnowledgeItemsCollectionController::OnScrollEquipped);
    PopupController::Open();
    ShowEmptyState();
}

void KnowledgeItemsCollectionController::OnOpened() {
    // The event tells only of later changes, so the adapter is also given the selection that
    // already stands.
    _selected = inventoryItemSelection->onInventoryItemSelected.Add(*itemSelectionAdapter,
                                                                    &ItemSelectionAdapter::OnItemSelected);
    itemSelectionAdapter->OnItemSelected(inventoryItemSelection->selected.Get());
    PopupController::OnOpened();
}

void KnowledgeItemsCollectionController::Close() {
    EquipmentEventsHandler::Instance(*this).onItemEquipped.Remove(_equipped);
    inventoryItemSelection->onInventoryItemSelected.Remove(_selected);
    PopupController::Close();
}

void KnowledgeItemsCollectionController::EquipSelected() {
    InventoryItem* cell = inventoryItemSelection->selected.Get();
    if (!cell || !cell->Item()) return;
    // The cell holds a copy; the bag's own scroll is the one to equip.
    const ItemPtr scroll =
        OfflineGameService::Instance(*this).gameState.playerInventoryCollection.FindByUuid(cell->Item()->uuid);
    if (scroll) EquipmentEventsHandler::Instance(*this).Equip(scroll);
}

void KnowledgeItemsCollectionController::OnScrollEquipped(const ItemPtr& scroll) {
    // An equipped item of another type leaves the slot alone.
    if (scroll->itemType != ItemType::Knowledge || !knowledgeSlotComponent) return;
    soulController->PutIntoSlot(*knowledgeSlotComponent, scroll);
    inventoryItemsCollection->OnUpdateInventoryItem(scroll);
    OfflineGameService& rules = OfflineGameService::Instance(*this);
    // Saved after the slot has taken the scroll, so that the saved state can include it.
    rules.SaveGameState();
    if (PlayerContext* side = PlayerContext::Instance(GetScene())) side->UpdateStatsIgnoreHealth();
    Close();
}

void KnowledgeItemsCollectionController::ShowEmptyState() {
    // Runs on opening and again whenever the grid gains or loses an item.
    emptyView->SetActive(inventoryItemsCollection->InventoryItems.empty());
    searchButton->SetActive(static_cast<bool>(knowledgeSearch));
}

void KnowledgeItemsCollectionController::OpenSearch() {
    if (!knowledgeSearch) return;
    // With searchStage 12, a player at stage 11 gets the stage notice and this window stays open;
    // at stage 12 it closes and the search opens.
    if (OfflineGameService::Instance(*this).gameState.stage < searchStage)
        return RequireStageController::Instance(*this).PublishStageRequired(searchStage);
    Close();
    knowledgeSearch->Open();
}

}  // namespace quellmor
