/*
 * Runs the investment plans: one can be active at a time, and it pays gems in daily parts that the
 * player claims one by one. With no plan active the controller listens for purchases; buying the
 * item of a listed plan stores the plan with a due time for each payment. Due payments become
 * available on loading or opening, and ClaimReward pays them out. After the last claim the plan
 * goes into the history, the state is reset and the list of plans returns. The window switches
 * between two canvases, the list and the active plan, and the clock listener keeps the countdown
 * current while a plan is shown.
 */
#include "economy/offers/investment/InvestmentBankController.h"

#include <algorithm>

#include "core/events/EventHubs.h"
#include "core/events/GameEventsHandler.h"
#include "core/rules/OfflineGameService.h"
#include "core/time/GameTimeController.h"
#include "core/time/TimeText.h"
#include "economy/shop/ShopController.h"
#include "platform/engine/Engine.h"

namespace quellmor {
namespace {

constexpr const char* PlanTypeKey = "planType";

// The start and completion events share this body, so both name the plan under the same key.
Json::Object PlanEvent(InvestmentPlanType type) {
    return {{PlanTypeKey, std::string(NameOf(type))}};
}

}  // namespace

InvestmentBankController::InvestmentBankController(OfflineGameService& rules, ShopController& shop)
    : _rules(rules), _shop(shop) {}

void InvestmentBankController::OnCreate() {
    PopupController::OnCreate();
    GameEventsHandler::Instance(GetScene()).OnGameLoaded(*this, &InvestmentBankController::OnGameLoaded);
}

// ClaimReward also calls this after a plan ends. The state is then reset, so the branch for no
// active plan starts listening for the next purchase.
void InvestmentBankController::OnGameLoaded() {
    if (_rules.gameState.investmentPlanState.activePlanType != InvestmentPlanType::None) {
        UpdateActivePlanStatuses();
    } else {
        ListenToPurchases(true);
    }
    if (specialEventsController) specialEventsController->StartEvent(SpecialEventType::Investment, 0);
}

const InvestmentPlanDefinition& InvestmentBankController::GetDefinition(InvestmentPlanType type) {
    // The map is filled from the configuration on the first miss. If two definitions have the same
    // type the later one wins, and a type with no definition makes at() throw.
    if (!_definitions.contains(type)) {
        for (const InvestmentPlanDefinition& definition : _rules.gameConfiguration.investmentPlans)
            _definitions.insert_or_assign(definition.type, definition);
    }
    return _definitions.at(type);
}

// Besides finding the row, this switches every adapter's canvas, so that only rows of the given
// plan's type stay visible. If none matches, all of them are hidden by the time it throws.
InvestmentPlanItem& InvestmentBankController::GetActivePlanItem(const InvestmentPlanDefinition& definition) {
    InvestmentPlanItem* shown = nullptr;
    for (const ActivePlanAdapter& adapter : activePlanAdapters) {
        const bool active = adapter.planItem->type == definition.type;
        adapter.canvas->SetActive(active);
        if (active) shown = &*adapter.planItem;
    }
    if (!shown) throw std::out_of_range("no row shows the plan " + std::string(NameOf(definition.type)));
    return *shown;
}

void InvestmentBankController::UpdateActivePlanStatuses() {
    InvestmentPlanState& state = _rules.gameState.investmentPlanState;
    if (state.activePlanType == InvestmentPlanType::None) return;
    const std::int64_t now = GetCurrentTime();
    // Payments only move forward to Available, and claimed ones are left alone. Nothing is saved
    // here, since the due times are enough to work the status out again.
    for (InvestmentPlanReward& payment : state.rewardStatusList) {
        if (payment.status != RewardStatus::Claimed && now >= payment.expectedClaimTime)
            payment.status = RewardStatus::Available;
    }
}

void InvestmentBankController::OnGameStoreItemPurchased(const GameStoreItem& storeItem, bool) {
    // The purchase event also reports other shop items; one that belongs to no row is ignored.
    const auto row = std::ranges::find_if(gemPlanComponents, [&](const Handle<InvestmentPlanItem>& plan) {
        return plan->gameStoreItemId == storeItem.id;
    });
    if (row == gemPlanComponents.end()) return;
    // Listening stops while a plan runs, because another plan purchase handled here would clear
    // the payments still owed.
    ListenToPurchases(false);
    InvestmentPlanState& state = _rules.gameState.investmentPlanState;
    state.activePlanType = (*row)->type;
    state.rewardStatusList.clear();
    // The payments fall due at the next local midnights, exact days apart even across a change of the clocks.
    const std::int64_t midnight = GetCurrentTime() + Utils::RealtimeTillMidnight(GetEngine().services.clock);
    for (int day = 1; day <= PaymentCount; ++day)
        state.rewardStatusList.push_back({midnight + day * Utils::DayMillis, RewardStatus::None});
    _rules.SaveGameState();
    _rules.PlayFabPlayerEvent(PlayFabPlayerEventType::InvestmentPlanStart, PlanEvent(state.activePlanType));
    UpdateActivePlanView(state);
}

void InvestmentBankController::OnBuy(const InvestmentPlanItem& row) {
    // While a plan runs, or an order for one waits, another purchase would be paid and never counted; only the
    // waiting order's own window may show again.
    if (!Buyable(row)) return;
    _shop.OnRealMoneyPurchase(_shop.GetStoreItem(row.gameStoreItemId));
}

// No row can be bought while a plan is active. With an order waiting for any plan, a row stays
// buyable only if the shop holds an open order for that row's own item.
bool InvestmentBankController::Buyable(const InvestmentPlanItem& row) const {
    if (_rules.gameState.investmentPlanState.activePlanType != InvestmentPlanType::None) return false;
    return !PaymentPending() || _shop.HasOpenOrder(row.gameStoreItemId);
}

// Looks for orders of all configured plans, not just one row's. An order waiting for one plan
// therefore also blocks the others.
bool InvestmentBankController::PaymentPending() const {
    return std::ranges::any_of(_rules.gameState.trackingOrders, [this](const TrackingOrder& order) {
        return std::ranges::any_of(
            _rules.gameConfiguration.investmentPlans,
            [&order](const InvestmentPlanDefinition& plan) { return plan.gameStoreItemId == order.itemId; });
    });
}

void InvestmentBankController::ShowBuyable() {
    const bool pending = PaymentPending();
    for (const Handle<InvestmentPlanItem>& row : gemPlanComponents) row->buyButton->SetInteractable(Buyable(*row));
    if (pendingView->Active() != pending) pendingView->SetActive(pending);
}

void InvestmentBankController::OnUpdate(float) {
    // An order opens, and is paid or cancelled, while the window stays open over the list.
    if (IsOpen() && plansCanvas->Active()) ShowBuyable();
}

void InvestmentBankController::ShowPayment(int dayIndex, RewardStatus status) {
    // The index is not checked here, so callers must pass one that is valid for dailyRewards. It
    // counts from 0 while the cell shows days from 1: index 0 is day 1.
    RewardItemComponent& cell = *dailyRewards[dayIndex];
    // The frame of the cell, behind its focus ring.
    cell.focusView->Owner().Parent()->Require<Image>().SetPicture(
        dailyRewardBackgrounds[status == RewardStatus::Claimed ? 1 : 0]);
    cell.UpdateView(status, dayIndex + 1);
    // A collected day shows its mark alone.
    cell.claimButton->Owner().SetActive(status != RewardStatus::Claimed);
}

// Needs a state with an active plan, since the definition is looked up by its type. The statuses
// are shown as stored, so Open refreshes them first.
void InvestmentBankController::UpdateActivePlanView(const InvestmentPlanState& planState) {
    const InvestmentPlanDefinition& definition = GetDefinition(planState.activePlanType);
    GetActivePlanItem(definition).UpdateView(definition);
    const InventoryCollection& catalogue = _rules.gameConfiguration.gameInventoryCollection;
    for (std::size_t j = 0; j < dailyRewards.size() && j < planState.rewardStatusList.size(); ++j) {
        const int day = static_cast<int>(j);
        // This call gives the cell its gems and a neutral status; ShowPayment then sets the real
        // status, frame and button, so it has to come second.
        dailyRewards[j]->UpdateView(
            Item::Of(catalogue.GetTemplate(InventoryCollection::GemInventoryItem), definition.perDayValue),
            RewardStatus::None, day + 1);
        ShowPayment(day, planState.rewardStatusList[j].status);
        Button& claim = *dailyRewards[j]->claimButton;
        // The view is rebuilt on each opening. Without clearing, old handlers would pile up and
        // one tap would call ClaimReward several times.
        claim.onClick.Clear();
        claim.onClick.Add(*this, [this, day] { ClaimReward(day); });
    }
    // Called once directly, so the countdown is right before the first tick of the clock.
    OnTimeChanged();
    ListenToClock(true);
    plansCanvas->SetActive(false);
    activePlanCanvas->SetActive(true);
}

void InvestmentBankController::UpdatePlansListView() {
    for (const Handle<InvestmentPlanItem>& row : gemPlanComponents) {
        row->UpdateView(GetDefinition(row->type));
        row->UpdatePlanPrice(_shop.GetStoreItem(row->gameStoreItemId), _shop);
    }
    // The row buttons are set before the list appears; while it is open, OnUpdate keeps them
    // current.
    ShowBuyable();
    plansCanvas->SetActive(true);
    activePlanCanvas->SetActive(false);
}

void InvestmentBankController::OnTimeChanged() {
    const InvestmentPlanState& state = _rules.gameState.investmentPlanState;
    if (state.activePlanType == InvestmentPlanType::None) return;
    const std::int64_t now = GetCurrentTime();
    // Payments are stored in ascending order of due time, so the first one still ahead is the
    // nearest. With two of them already due, the search stops at index 2.
    const auto next = std::ranges::find_if(state.rewardStatusList, [now](const InvestmentPlanReward& payment) {
        return payment.expectedClaimTime > now;
    });
    const bool waiting = next != state.rewardStatusList.end();
    if (waiting) {
        std::string left = Utils::GetTotalHoursFormat(next->expectedClaimTime - now);
        // In its last second no whole unit is left to show.
        nextClaimView->SetArgs({left.empty() ? std::string("0s") : std::move(left)});
    }
    // Once the last payment is due there is nothing to count down to, and the text is hidden.
    nextClaimView->Owner().SetActive(waiting);
}

void InvestmentBankController::ClaimReward(int dayIndex) {
    if (dayIndex < 0 || dayIndex >= std::ssize(dailyRewards)) return;
    InvestmentPlanState& state = _rules.gameState.investmentPlanState;
    // The state decides, not the button: a second tap, or one on a plan that has ended, finds nothing due.
    if (state.activePlanType == InvestmentPlanType::None || dayIndex >= std::ssize(state.rewardStatusList)) return;
    InvestmentPlanReward& payment = state.rewardStatusList[dayIndex];
    if (payment.status != RewardStatus::Available) return;

    // The status changes before the gems are awarded, so a repeated call for this day stops at the
    // check above.
    payment.status = RewardStatus::Claimed;
    // Gems go to the balance, so the item needs no uuid, and no random number is drawn for it.
    const ItemPtr gems = Item::Of(
        _rules.gameConfiguration.gameInventoryCollection.GetTemplate(InventoryCollection::GemInventoryItem),
        GetDefinition(state.activePlanType).perDayValue);
    _rules.AwardItem(*gems, true);
    if (RewardsWindow* window = rewardsController.Get()) window->AwardItems({gems}, {});
    ShowPayment(dayIndex, RewardStatus::Claimed);

    const bool done = std::ranges::all_of(state.rewardStatusList, [](const InvestmentPlanReward& entry) {
        return entry.status == RewardStatus::Claimed;
    });
    // Unclaimed days keep the plan running, whatever order the days are claimed in.
    if (!done) return;
    // The record reads the active plan type from the state, so it must be written before the reset
    // below.
    AddHistoryRecord();
    // state refers to the saved game state, so this clears the plan itself and its payment list.
    // The payment reference above is invalid from here on.
    state = {};
    _rules.SaveGameState();
    ListenToClock(false);
    OnGameLoaded();
    UpdatePlansListView();
}

void InvestmentBankController::AddHistoryRecord() {
    const InvestmentPlanType type = _rules.gameState.investmentPlanState.activePlanType;
    // The record is added in memory only; the caller saves it together with the reset state.
    _rules.gameState.completePlanHistory.push_back({type, GetCurrentTime()});
    _rules.PlayFabPlayerEvent(PlayFabPlayerEventType::InvestmentPlanComplete, PlanEvent(type));
}

void InvestmentBankController::Open() {
    InvestmentPlanState& state = _rules.gameState.investmentPlanState;
    if (state.activePlanType != InvestmentPlanType::None) {
        // The statuses must be refreshed before drawing, or payments that fell due since the last
        // check would still look closed.
        UpdateActivePlanStatuses();
        UpdateActivePlanView(state);
    } else {
        UpdatePlansListView();
    }
    PopupController::Open();
}

void InvestmentBankController::Close() {
    // The countdown needs no updates while the window is closed; opening it with an active plan
    // registers the listener again.
    ListenToClock(false);
    PopupController::Close();
}

void InvestmentBankController::ListenToPurchases(bool listen) {
    auto& purchases = PurchaseEventsListener::Instance(GetScene()).onItemPurchased;
    // Removing the stored listener first means that calling this again with true, as after each
    // finished plan, does not make one purchase count twice.
    purchases.Remove(std::exchange(_purchaseListener, ListenerId::None));
    if (listen) _purchaseListener = purchases.Add(*this, &InvestmentBankController::OnGameStoreItemPurchased);
}

void InvestmentBankController::ListenToClock(bool listen) {
    Event<>& clock = GameTimeController::Instance(GetScene()).onTimeChanged;
    // Works like ListenToPurchases: rebuilding the active plan view while already listening still
    // leaves a single clock listener.
    clock.Remove(std::exchange(_clockListener, ListenerId::None));
    if (listen) _clockListener = clock.Add(*this, &InvestmentBankController::OnTimeChanged);
}

}  // namespace quellmor
