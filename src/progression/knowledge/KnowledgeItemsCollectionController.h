#pragma once

#include "presentation/popup/PopupController.h"
#include "progression/inventory/InventoryItemSelection.h"

namespace quellmor {

class KnowledgeSlotComponent;
class SoulController;

/// The window that puts a scroll into a knowledge slot: the player picks one of the scrolls in the bag and
/// equips it, and the slot takes it.
class KnowledgeItemsCollectionController final : public PopupController {
public:
    Handle<SoulController> soulController;
    Handle<InventoryItemsCollection> inventoryItemsCollection;
    Handle<InventoryItemSelection> inventoryItemSelection;
    Handle<ItemSelectionAdapter> itemSelectionAdapter;
    /// Shown while the bag holds no scroll that could go in.
    Handle<Object> emptyView;
    /// Where scrolls are found; the empty view offers to go there once it is set.
    Handle<PopupController> knowledgeSearch;
    /// The search lets the player in from this stage, here as from its own button.
    int searchStage = 0;
    Handle<Object> searchButton;
    /// The slot being filled.
    Handle<KnowledgeSlotComponent> knowledgeSlotComponent;

    /// Nothing without a slot to fill.
    void Open() override;
    void OnOpened() override;
    void Close() override;
    void OnScrollEquipped(const ItemPtr& scroll);
    /// Equips the selected scroll.
    void EquipSelected();
    void ShowEmptyState();
    void OpenSearch();

private:
    ListenerId _equipped = ListenerId::None;
    ListenerId _selected = ListenerId::None;
};

}  // namespace quellmor
