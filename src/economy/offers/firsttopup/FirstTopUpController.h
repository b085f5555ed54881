#pragma once

#include <vector>

#include "core/shop/CatalogItemCollection.h"
#include "core/util/Binding.h"
#include "economy/offers/events/SpecialEventsController.h"
#include "platform/base/Event.h"
#include "platform/ui/controls/Control.h"
#include "presentation/popup/PopupController.h"
#include "presentation/rewards/RewardsWindow.h"
#include "presentation/text/LocalizedText.h"
#include "progression/views/InventoryItem.h"

namespace quellmor {

class OfflineGameService;
class ShopController;

/// A one-time offer: from requireStage on, the first real-money purchase earns the class's reward package and
/// the extra items, claimed once here. A real-money purchase made before the offer showed counts when it shows.
/// Once claimed the offer is over for good: no later purchase makes it available again.
class FirstTopUpController final : public PopupController {
public:
    explicit FirstTopUpController(OfflineGameService& rules) : _rules(rules) {}

    int requireStage = 0;
    Handle<SpecialEventsController> specialEventsController;
    Handle<ShopController> shopController;
    Binding<RewardsWindow> rewardsController;

    /// The class reward cells go one into each place, the compact cells of the extras into their container.
    ObjectTemplate inventoryItemTemplate;
    ObjectTemplate inventoryItemShortViewTemplate;
    std::vector<Handle<Object>> rewardContainers;
    Handle<Object> extraRewardsContainer;
    /// Its one argument lists the names of the class rewards.
    Handle<LocalizedText> greetingText;
    Handle<Button> claimButton;
    Handle<Button> topUpButton;
    Handle<Object> receivedView;
    /// The offer's pictures on the bar, one per hero class in class order (Warrior first); the player's shows.
    std::vector<Handle<Object>> specialEventIcons;

    void Open() override;
    void UpdateView();
    void OnClaimRewards();
    void OpenShop();

    void OnGameLoaded();
    void OnStageCompleted();
    void OnEarlyPurchase(const GameStoreItem& gameStoreItem, bool publishRewards);
    void OnGameItemPurchased(const GameStoreItem& item, bool publishRewards);
    void EnableSpecialEventIcon();
    void EnableOfferView();

    /// What the claim pays: the items of the last drawing, class rewards first.
    const Items& Rewards() const { return _rewards; }

    void OnCreate() override;

private:
    InventoryItem& CreateInventoryItem(std::size_t index);
    InventoryItemShortView& CreateInventoryItemShortView();

    OfflineGameService& _rules;
    std::vector<Handle<InventoryItem>> _inventoryItems;
    std::vector<Handle<InventoryItemShortView>> _inventoryItemShortViews;
    Items _rewards;
    ListenerId _earlyPurchaseListener = ListenerId::None;
    ListenerId _purchaseListener = ListenerId::None;
    ListenerId _stageListener = ListenerId::None;
};

}  // namespace quellmor
