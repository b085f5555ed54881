#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/util/Binding.h"
#include "economy/offers/events/SpecialEventsController.h"
#include "economy/offers/investment/InvestmentPlanItem.h"
#include "economy/rewards/RewardItemComponent.h"
#include "presentation/popup/PopupController.h"
#include "presentation/rewards/RewardsWindow.h"

namespace quellmor {

class OfflineGameService;
class ShopController;
struct InvestmentPlanState;

/// The row that the active view shows for one plan type, and what holds it.
struct ActivePlanAdapter {
    Handle<Object> canvas;
    Handle<InvestmentPlanItem> planItem;
};

/// The investment bank: a gem plan bought from its list pays a day's gems on each of the six days after it,
/// counted from the player's local midnight. Once all six are collected the plan goes into the history and a new
/// one can be bought. A payment is collected only when the saved state says it is due and the plan still runs,
/// whatever its button shows.
class InvestmentBankController final : public PopupController {
public:
    static constexpr int PaymentCount = 6;

    InvestmentBankController(OfflineGameService& rules, ShopController& shop);

    /// The offer bar, which the app binds once it stands.
    Handle<SpecialEventsController> specialEventsController;
    Binding<RewardsWindow> rewardsController;

    Handle<Object> activePlanCanvas;
    Handle<Object> plansCanvas;
    /// The plans for sale.
    std::vector<Handle<InvestmentPlanItem>> gemPlanComponents;
    std::vector<ActivePlanAdapter> activePlanAdapters;
    std::vector<Handle<RewardItemComponent>> dailyRewards;
    /// Its argument is the time until the next payment falls due.
    Handle<LocalizedText> nextClaimView;
    /// Says, over the plans for sale, that an order for one of them waits for its payment.
    Handle<Object> pendingView;
    /// The frames of a day cell: not collected, and collected.
    std::array<std::string, 2> dailyRewardBackgrounds;

    void Open() override;
    void Close() override;

    void OnGameLoaded();
    void OnGameStoreItemPurchased(const GameStoreItem& storeItem, bool publishRewards);
    void OnBuy(const InvestmentPlanItem& row);
    /// A web-shop order for one of the plans is open: once paid it starts that plan, so no other is sold meanwhile.
    bool PaymentPending() const;
    /// No plan runs, and no order waits but perhaps this row's own, opened in this run.
    bool Buyable(const InvestmentPlanItem& row) const;
    void ClaimReward(int dayIndex);
    /// Makes every payment whose time has come collectable.
    void UpdateActivePlanStatuses();
    void UpdateActivePlanView(const InvestmentPlanState& planState);
    void UpdatePlansListView();
    void OnTimeChanged();

    const InvestmentPlanDefinition& GetDefinition(InvestmentPlanType type);
    /// Shows the active view's row of the plan, and hides the others.
    InvestmentPlanItem& GetActivePlanItem(const InvestmentPlanDefinition& definition);
    std::int64_t GetCurrentTime() const { return Now(); }

    void OnCreate() override;
    void OnUpdate(float deltaTime) override;

private:
    /// The buy buttons take no order while a plan runs or an order for one is open.
    void ShowBuyable();
    void AddHistoryRecord();
    void ShowPayment(int dayIndex, RewardStatus status);
    void ListenToPurchases(bool listen);
    void ListenToClock(bool listen);

    OfflineGameService& _rules;
    ShopController& _shop;
    std::map<InvestmentPlanType, InvestmentPlanDefinition> _definitions;
    ListenerId _purchaseListener = ListenerId::None;
    ListenerId _clockListener = ListenerId::None;
};

}  // namespace quellmor
