/*
 * Runs the growth plan from its first appearance on the offer bar to its removal. Loading the game
 * either destroys a finished plan, starts its bar event or waits for the start stage. A purchase
 * event then records the purchase time, which marks the plan as bought from there on. Claims award
 * the released items and add them to the saved totals, from which the context is computed again.
 * UpdateView and Closed read the cached _context, so it has to be refreshed after a change of
 * state and before they run.
 */
#include "economy/offers/growth/GrowthPlanController.h"

#include <algorithm>

#include "core/events/EventHubs.h"
#include "core/events/GameEventsHandler.h"
#include "core/rules/OfflineGameService.h"
#include "core/text/NumberText.h"
#include "core/text/TextFormat.h"
#include "economy/shop/ShopController.h"
#include "platform/engine/Object.h"

namespace quellmor {

GrowthPlanController::GrowthPlanController(OfflineGameService& rules, ShopController& shop)
    : _rules(rules), _shop(shop) {}

void GrowthPlanController::OnCreate() {
    PopupController::OnCreate();
    GameEventsHandler::Instance(GetScene()).OnGameLoaded(*this, &GrowthPlanController::OnGameLoaded);
}

ItemPtr GrowthPlanController::RewardMapper(const ItemCountEntry& entry) const {
    // Only for showing: what is claimed is made anew, so that working the plan out draws no random numbers.
    return Item::Of(_rules.gameConfiguration.gameInventoryCollection.GetTemplate(entry.itemId), entry.itemCount);
}

GrowthPlanContext GrowthPlanController::ComputeContext() const {
    return GrowthPlanContext::Of(_rules.gameState, _rules.gameConfiguration,
                                 [this](const ItemCountEntry& entry) { return RewardMapper(entry); });
}

void GrowthPlanController::OnGameLoaded() {
    _context = ComputeContext();
    if (_context.completed) {
        // This destroys the object that owns the controller, so the method must return at once and
        // touch nothing more.
        Owner().Destroy();
        return;
    }
    if (_rules.gameState.stage >= _rules.gameConfiguration.growthPlanConfiguration.startStage) {
        // The start stage is already reached, so the handler is called directly instead of waiting
        // for another stage event.
        OnStageCompleted();
    } else {
        ListenToStages(true);
    }
}

void GrowthPlanController::OnStageCompleted() {
    // While listening, this runs on each completed stage and does nothing until the start stage is
    // reached.
    if (_rules.gameState.stage < _rules.gameConfiguration.growthPlanConfiguration.startStage) return;
    ListenToStages(false);
    // A plan bought in an earlier session needs no purchase listener; its purchase time is already
    // in the saved state.
    if (_rules.gameState.growthPlanState.purchaseTime <= 0) ListenToPurchases(true);
    if (specialEventsController) specialEventsController->StartEvent(SpecialEventType::GrowthPlan, 0);
}

void GrowthPlanController::OnGameStoreItemPurchased(const GameStoreItem& storeItem, bool) {
    if (storeItem.id != _rules.gameConfiguration.growthPlanConfiguration.gameStoreItemId) return;
    _rules.gameState.growthPlanState.purchaseTime = Now();
    _rules.SaveGameState();
    ListenToPurchases(false);
    _context = ComputeContext();
    UpdateView();
}

void GrowthPlanController::OnBuy() {
    // Once bought, or while an order for it waits, a second purchase would be paid for nothing; the waiting order's
    // window may show again.
    if (!Buyable()) return;
    _shop.OnRealMoneyPurchase(_shop.GetStoreItem(_rules.gameConfiguration.growthPlanConfiguration.gameStoreItemId));
}

// A bought plan gives false, and a plan without a waiting order gives true. With an order waiting,
// the answer is true only while the shop still holds that order open, so that OnBuy can bring its
// window back.
bool GrowthPlanController::Buyable() const {
    if (_rules.gameState.growthPlanState.purchaseTime > 0) return false;
    return !PaymentPending() ||
           _shop.HasOpenOrder(_rules.gameConfiguration.growthPlanConfiguration.gameStoreItemId);
}

bool GrowthPlanController::PaymentPending() const {
    const std::vector<TrackingOrder>& orders = _rules.gameState.trackingOrders;
    return std::ranges::find(orders, _rules.gameConfiguration.growthPlanConfiguration.gameStoreItemId,
                             &TrackingOrder::itemId) != orders.end();
}

void GrowthPlanController::ShowBuyable() {
    // The purchase time is checked too, so the notice goes away once the plan is bought even if
    // the order is still in the list.
    const bool pending = PaymentPending() && _rules.gameState.growthPlanState.purchaseTime <= 0;
    buyButton->SetInteractable(Buyable());
    // This runs every frame while the window is open, so the object is touched only when the value
    // changes.
    if (pendingView->Active() != pending) pendingView->SetActive(pending);
}

void GrowthPlanController::OnUpdate(float) {
    // An order opens, and is paid or cancelled, while the window stays open.
    if (IsOpen()) ShowBuyable();
}

void GrowthPlanController::OnClaimReward() {
    // Stages or claims may have changed the state since the window was last drawn, so the claim
    // works from a fresh context.
    _context = ComputeContext();
    if (!_context.hasClaimableItems) return;
    Items rewards;
    for (const ItemPtr& item : _context.availableRewards) {
        // An empty entry would put an empty stack in the bag.
        if (item->count <= 0) continue;
        ItemPtr reward =
            _rules.gameConfiguration.gameInventoryCollection.Create(item->id, item->count, GetRandom());
        _rules.AwardItem(*reward, false);
        rewards.push_back(std::move(reward));
    }
    // The claimed totals must be updated before the save. A save with the award but not the totals
    // would release the same items again after loading.
    ClaimRewards(rewards);
    _rules.SaveGameState();
    if (RewardsWindow* window = rewardsController.Get()) window->AwardItems(rewards, {});
    _context = ComputeContext();
    UpdateView();
    // The bar event ends here, but the window is still open; its object is destroyed later, in
    // Closed.
    if (_context.completed && specialEventsController)
        specialEventsController->CompleteEvent(SpecialEventType::GrowthPlan);
}

void GrowthPlanController::ClaimRewards(const Items& rewards) {
    std::vector<ItemCountEntry>& claimed = _rules.gameState.growthPlanState.claimedRewards;
    for (const ItemPtr& item : rewards) {
        auto entry = std::ranges::find(claimed, item->id, &ItemCountEntry::itemId);
        if (entry == claimed.end()) {
            claimed.push_back({item->id, 0});
            // push_back may move the vector's storage, so the iterator is taken again.
            entry = claimed.end() - 1;
        }
        entry->itemCount += item->count;
    }
}

void GrowthPlanController::UpdateView() {
    const GrowthPlanConfiguration& plan = _rules.gameConfiguration.growthPlanConfiguration;
    descriptionTotal->SetArgs({FormatText("{0}", {plan.totalAmount})});
    descriptionPerStage->SetArgs({FormatText("{0}", {_context.amountPerStep}), plan.stageStep});

    const bool bought = _rules.gameState.growthPlanState.purchaseTime > 0;
    buyButtonCanvas->SetActive(!bought);
    purchasedView->SetActive(bought);
    ShowBuyable();
    buyPrice->SetPlainText(_shop.RealMoneyPriceText(_shop.GetStoreItem(plan.gameStoreItemId)));

    stageProgress->maxValue = static_cast<float>(_context.maxStage);
    stageProgress->SetValue(static_cast<float>(_context.stage));
    progressView->SetPlainText(FormatText("{0} / {1}", {_context.stage, _context.maxStage}));

    // The bound covers all four lists: cells and total labels are created in pairs, and the
    // context has one reward per entry of totalRewards.
    for (std::size_t j = 0; j < inventoryItems.size() && j < _context.availableRewards.size(); ++j) {
        inventoryItems[j]->SetItem(_context.availableRewards[j]);
        totalViews[j]->SetArgs({Utils::Normalize(std::int64_t{plan.totalRewards[j].itemCount})});
    }
    claimButton->SetInteractable(_context.hasClaimableItems);
    claimButton->Owner().SetActive(!_context.completed);
    completedView->SetActive(_context.completed);
}

void GrowthPlanController::Open() {
    _context = ComputeContext();
    UpdateView();
    PopupController::Open();
}

void GrowthPlanController::Closed() {
    PopupController::Closed();
    // Destroying the owner comes last, after the base class has finished closing.
    if (_context.completed) Owner().Destroy();
}

void GrowthPlanController::ListenToStages(bool listen) {
    Event<>& stages = StageEventsListener::Instance(GetScene()).onStageCompleted;
    // The old listener is removed before a new one is added, so repeated calls with true leave a
    // single one registered.
    stages.Remove(std::exchange(_stageListener, ListenerId::None));
    if (listen) _stageListener = stages.Add(*this, &GrowthPlanController::OnStageCompleted);
}

void GrowthPlanController::ListenToPurchases(bool listen) {
    auto& purchases = PurchaseEventsListener::Instance(GetScene()).onItemPurchased;
    purchases.Remove(std::exchange(_purchaseListener, ListenerId::None));
    if (listen) _purchaseListener = purchases.Add(*this, &GrowthPlanController::OnGameStoreItemPurchased);
}

}  // namespace quellmor
