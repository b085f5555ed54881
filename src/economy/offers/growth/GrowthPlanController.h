#pragma once

#include <vector>

#include "core/shop/CatalogItemCollection.h"
#include "core/util/Binding.h"
#include "economy/offers/events/SpecialEventsController.h"
#include "economy/offers/growth/GrowthPlanContext.h"
#include "platform/ui/controls/Slider.h"
#include "presentation/popup/PopupController.h"
#include "presentation/rewards/RewardsWindow.h"
#include "presentation/text/LocalizedText.h"
#include "progression/views/InventoryItem.h"

namespace quellmor {

class OfflineGameService;
class ShopController;

/// The growth plan: bought once, it releases its package as the hero clears the stages between its start and
/// end, and the player claims what has been released as often as they like. Once all of it is claimed at the end
/// stage the plan is over, and its window and icon go for good. Everything is worked out from the saved state, so
/// a claim checks that state itself, whatever the button shows.
class GrowthPlanController final : public PopupController {
public:
    GrowthPlanController(OfflineGameService& rules, ShopController& shop);

    /// The offer bar, which the app binds once it stands.
    Handle<SpecialEventsController> specialEventsController;
    Binding<RewardsWindow> rewardsController;

    Handle<LocalizedText> descriptionTotal;
    Handle<LocalizedText> descriptionPerStage;
    Handle<Button> buyButton;
    /// Holds the buy button, which shows only until the plan is bought.
    Handle<Object> buyButtonCanvas;
    /// Shows in the buy button's place once the plan is bought.
    Handle<Object> purchasedView;
    /// Says, under the buy button, that an order for the plan waits for its payment.
    Handle<Object> pendingView;
    Handle<Label> buyPrice;
    Handle<Slider> stageProgress;
    Handle<Label> progressView;
    Handle<Button> claimButton;
    /// Shows in the claim button's place once the plan is over.
    Handle<Object> completedView;
    /// One per entry of the package, in its order.
    std::vector<Handle<InventoryItemShortView>> inventoryItems;
    /// The whole of each entry, under its cell.
    std::vector<Handle<LocalizedText>> totalViews;

    const GrowthPlanContext& Context() const { return _context; }
    ItemPtr RewardMapper(const ItemCountEntry& entry) const;

    void Open() override;
    void Closed() override;

    void OnGameLoaded();
    void OnStageCompleted();
    void OnGameStoreItemPurchased(const GameStoreItem& storeItem, bool publishRewards);
    void OnBuy();
    /// A web-shop order for the plan is open: it buys the plan once paid, so no second one is opened.
    bool PaymentPending() const;
    bool Buyable() const;
    void OnClaimReward();
    void UpdateView();

    void OnCreate() override;
    void OnUpdate(float deltaTime) override;

private:
    void ShowBuyable();
    GrowthPlanContext ComputeContext() const;
    /// Adds the counts to the claimed totals, keeping the order of the ids already there.
    void ClaimRewards(const Items& rewards);
    void ListenToStages(bool listen);
    void ListenToPurchases(bool listen);

    OfflineGameService& _rules;
    ShopController& _shop;
    GrowthPlanContext _context;
    ListenerId _stageListener = ListenerId::None;
    ListenerId _purchaseListener = ListenerId::None;
};

}  // namespace quellmor
