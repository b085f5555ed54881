#pragma once

#include <vector>

#include "core/shop/CatalogItemCollection.h"
#include "platform/ui/layout/Widget.h"
#include "presentation/popup/PopupController.h"
#include "presentation/rewards/RewardsWindow.h"
#include "presentation/tween/GameAnimator.h"
#include "progression/inventory/FilterInventoryItemsController.h"
#include "progression/inventory/InventoryItemInfo.h"
#include "progression/inventory/InventoryItemSelection.h"
#include "progression/views/StatList.h"

namespace quellmor {

/// The bag: the hero's stats and worn items, the grid of all else, and the selected item's info and actions.
/// It also turns the shop's item purchases into items, and mends legendary equipment that lost its stars' tag.
class InventoryController final : public PopupController {
public:
    explicit InventoryController(OfflineGameService& rules) : _rules(rules) {}

    /// The bag's button, which bounces when something goes into the bag.
    Handle<Object> menuItem;
    Handle<InventoryItemInfo> itemInfo;
    /// Stands in the info's place while nothing is selected.
    Handle<Object> emptyInfo;
    /// As tall as the stage lets it be, so that a taller screen shows more of the grid.
    Handle<Widget> content;
    Handle<GameAnimator> gameAnimator;
    Handle<StatList> heroStats;
    const InventoryCollection* gameInventoryCollection = nullptr;
    Event<> onOpenPopup;
    Handle<InventoryItemsCollection> inventoryItemsCollection;
    Handle<InventoryItemSelection> inventoryItemSelection;
    /// The normal view shows what passes it; its options leave the cosmetic types out.
    Handle<FilterInventoryItemsController> filter;
    Handle<Object> filterButton;
    Binding<RewardsWindow> rewardsController;

    void Open() override;
    void UpdateHeroStats();
    void OnInventoryItemSelected(InventoryItem* cell);
    void OnAwardItem(const ItemPtr& item);
    void OnGameItemPurchased(const GameStoreItem& storeItem, bool publishRewards);
    void OnGameItemsPurchased(const std::vector<GameStoreItem>& storeItems, bool publishRewards);
    void ShowClothAndSelectFirst();
    void HideClothAndSelectFirst();
    bool ShouldDisplayNotClothItem(InventoryItem& cell) const;

    void OnCreate() override;

private:
    void RepairStarHolders() const;
    void ShowCloth() const;
    void SelectFirstVisible() const { inventoryItemSelection->KeepVisible(); }
    bool IsHidden(const Item& item) const;

    OfflineGameService& _rules;
    AnimationPtr _itemAwardAnimation;
};

}  // namespace quellmor
