/*
 * Checks the investment plans sold for real money: when their payments fall due, how each is
 * claimed, and when another plan may be bought. The fixture puts the rewards, shop and bank
 * screens on one saved state. Each test moves the clock, raises purchases or ends web orders by
 * hand, then reads the state and the widgets. A payment becomes claimable when the bank loads or
 * its window opens, not as the clock passes its due time, so a test that jumps ahead calls
 * OnGameLoaded or Reopen before it claims.
 */
#include "TestWebShop.h"
#include "core/events/EventHubs.h"
#include "economy/offers/investment/InvestmentBankScreen.h"
#include "economy/rewards/RewardsScreen.h"
#include "economy/shop/ShopScreen.h"
#include "presentation/ScreenTest.h"

namespace quellmor {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// Times are in milliseconds, the unit of the clock and of expectedClaimTime.
constexpr std::int64_t Minute = 60'000;
constexpr std::int64_t Hour = 60 * Minute;
constexpr std::int64_t Day = 24 * Hour;
/// Monday 2026-01-05, 00:00 UTC.
constexpr std::int64_t UtcMidnight = ManualClock::DefaultStart - 12 * Hour;

// Keeps the name and plan type of each plan event in the order of publishing, so one comparison of
// the whole list also catches an event sent twice or for a refused plan.
struct Publisher : Tracked, EventPublisher {
    std::vector<std::pair<std::string, std::string>> events;
    void PublishEvent(const EventRequest& request) override {
        // The shop's own events of a web-shop order carry no plan.
        if (request.eventData["planType"].IsString())
            events.emplace_back(request.eventName, request.eventData["planType"].AsString());
    }
};

/// The game's own plans: the small one pays 50 gems a day.
class InvestmentBankTest : public ScreenTest {
protected:
    // The order matters: the bank is built on the shop and then given the rewards window, so both
    // have to exist first.
    InvestmentBankTest() {
        configuration = OwnContent().configuration;
        rewards = AddRewardsScreen(Root(), configuration);
        shop = AddShopScreens(Root(), Rules());
        bank = AddInvestmentBankScreen(Root(), Rules(), *shop);
        bank->rewardsController = *rewards;
        Rules().gameServiceRestApi = publisher;
        Frame();
    }

    // Goes straight to the purchase hub, past the shop's buying and payment steps, so the bank
    // sees a purchase as already made.
    void Purchase(const std::string& id) {
        PurchaseEventsListener::Instance(GetScene()).onItemPurchased.Raise(shop->GetStoreItem(id), true);
    }
    std::vector<std::int64_t> DueTimes() const {
        std::vector<std::int64_t> times;
        for (const InvestmentPlanReward& payment : state.investmentPlanState.rewardStatusList)
            times.push_back(payment.expectedClaimTime);
        return times;
    }
    std::vector<RewardStatus> Statuses() const {
        std::vector<RewardStatus> statuses;
        for (const InvestmentPlanReward& payment : state.investmentPlanState.rewardStatusList)
            statuses.push_back(payment.status);
        return statuses;
    }
    // Opening is what turns a due payment from None to Available, so this follows each jump of the
    // clock. The runs in between give the window time to close and to open.
    void Reopen() {
        bank->Close();
        Run(1);
        bank->Open();
        Run(0.5);
    }
    void CloseRewards() {
        rewards->Close();
        Run(1);
    }

    Handle<RewardsController> rewards;
    Handle<ShopController> shop;
    Handle<InvestmentBankController> bank;
    Publisher publisher;
};

TEST_F(InvestmentBankTest, ThePaymentsFallDueAtTheLocalMidnightsAfterThePurchase) {
    struct Case {
        const char* when;
        std::int64_t localOffset;
        std::int64_t now;
        std::int64_t firstDue;
    };
    // Three hours east, local midnight is 21:00 UTC. A purchase a minute before it is first paid
    // one minute later, and one a minute after it waits until 45 hours past UtcMidnight, which is
    // 21:00 on the next day. A purchase at exactly midnight does not count that midnight and waits
    // a full day.
    const Case cases[] = {
        {"23:59 local, three hours east", 3 * Hour, UtcMidnight + 21 * Hour - Minute, UtcMidnight + 21 * Hour},
        {"00:01 local, three hours east", 3 * Hour, UtcMidnight + 21 * Hour + Minute, UtcMidnight + 45 * Hour},
        {"23:59 local, eleven hours west", -11 * Hour, UtcMidnight + 11 * Hour - Minute, UtcMidnight + 11 * Hour},
        {"00:00 local exactly", 0, UtcMidnight, UtcMidnight + Day},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.when);
        // A running plan is not replaced by a purchase, so each case has to start from an empty
        // plan state.
        state.investmentPlanState = {};
        clock.localOffset = test.localOffset;
        clock.Set(test.now);
        bank->OnGameLoaded();
        Purchase("InvestmentSmallGem");
        EXPECT_EQ(state.investmentPlanState.activePlanType, InvestmentPlanType::SmallGem);
        const std::vector<std::int64_t> due = DueTimes();
        ASSERT_EQ(due.size(), 6u);
        // Later payments follow at exact 24-hour steps from the first one.
        for (std::size_t day = 0; day < due.size(); ++day)
            EXPECT_EQ(due[day], test.firstDue + static_cast<std::int64_t>(day) * Day);
        EXPECT_THAT(Statuses(), testing::Each(RewardStatus::None));
    }
}

TEST_F(InvestmentBankTest, EachPaymentIsCollectedOnceWhenDueAndTheSixthEndsThePlan) {
    bank->Open();
    Run(0.5);
    EXPECT_TRUE(bank->plansCanvas->Active());
    EXPECT_THAT(Texts("investment/list/plans/SmallGem/profit"), ElementsAre("Profit 250%"));
    // The six payments add 300 gems to the first 200, and that total of 500 is 250% of the 200.
    EXPECT_THAT(Texts("investment/list/plans/SmallGem/description"), ElementsAre("200 gems now, then 50 a day"));
    Purchase("InvestmentSmallGem");
    // Another plan bought meanwhile does not replace the running one.
    Purchase("InvestmentBigGem");
    EXPECT_EQ(state.investmentPlanState.activePlanType, InvestmentPlanType::SmallGem);
    EXPECT_TRUE(bank->activePlanCanvas->Active());
    EXPECT_FALSE(bank->plansCanvas->Active());
    const std::int64_t firstDue = DueTimes().front();
    // The clock starts at noon and half a second has run, so a little under twelve hours are left
    // until midnight. The fraction of a second is dropped.
    EXPECT_THAT(Texts("investment/active/next"), ElementsAre("Next payment in 11h 59m 59s"));
    // Less than a second left still reads as a time.
    clock.Set(firstDue - 400);
    // The tick is called by hand, which redraws the text without letting the remaining 400 ms run
    // out.
    bank->OnTimeChanged();
    Frame();
    EXPECT_THAT(Texts("investment/active/next"), ElementsAre("Next payment in 0s"));
    // Goes back to noon, twelve hours early, for the claim that has to be refused.
    clock.Set(firstDue - Day / 2);

    // Not yet due, whatever the button says.
    const std::int64_t gems = state.balanceGems;
    // Forcing the button on shows that ClaimReward itself checks whether the payment is due and
    // does not rely on the button being off.
    bank->dailyRewards[0]->claimButton->SetInteractable(true);
    bank->ClaimReward(0);
    EXPECT_EQ(state.balanceGems, gems);

    // Due at the very instant; it counts once the window is opened again.
    clock.Set(firstDue);
    Run(1.5);
    EXPECT_EQ(Statuses()[0], RewardStatus::None);
    Reopen();
    EXPECT_THAT(Statuses(), ElementsAre(RewardStatus::Available, RewardStatus::None, RewardStatus::None,
                                        RewardStatus::None, RewardStatus::None, RewardStatus::None));
    bank->ClaimReward(0);
    // The second claim finds the payment already Claimed and adds nothing, so the balance grows by
    // 50 and not by 100.
    bank->ClaimReward(0);
    EXPECT_EQ(state.balanceGems, gems + 50);
    EXPECT_EQ(Statuses()[0], RewardStatus::Claimed);
    CloseRewards();

    // A week on every payment is due; collected in any order, the sixth completes the plan.
    clock.Set(firstDue + 7 * Day);
    // The last payment fell due five days after the first, so seven days cover them all and no
    // next payment is left to count down to.
    Reopen();
    EXPECT_FALSE(bank->nextClaimView->Owner().Active());
    // With day 0 collected earlier, these four make five. Day 3 is held back to show that the plan
    // runs on until all six are claimed, even though the last day has been collected.
    for (const int day : {5, 2, 1, 4}) {
        bank->ClaimReward(day);
        CloseRewards();
    }
    EXPECT_EQ(state.investmentPlanState.activePlanType, InvestmentPlanType::SmallGem);
    EXPECT_TRUE(state.completePlanHistory.empty());
    bank->ClaimReward(3);
    // The claim before this one ended the plan and emptied the payment list, so index 3 no longer
    // exists there. The call must still do nothing.
    bank->ClaimReward(3);
    // Six payments of 50, counted from the balance after the purchase.
    EXPECT_EQ(state.balanceGems, gems + 300);
    EXPECT_THAT(state.completePlanHistory, ElementsAre(FieldsAre(InvestmentPlanType::SmallGem, clock.Now())));
    EXPECT_EQ(state.investmentPlanState.activePlanType, InvestmentPlanType::None);
    EXPECT_TRUE(state.investmentPlanState.rewardStatusList.empty());
    EXPECT_TRUE(bank->plansCanvas->Active());
    // The refused BigGem purchase published nothing, and the repeated last claim did not complete
    // the plan twice.
    EXPECT_THAT(publisher.events, ElementsAre(std::pair("InvestmentPlanStart", "SmallGem"),
                                              std::pair("InvestmentPlanComplete", "SmallGem")));

    // A new plan can be bought at once.
    Purchase("InvestmentMediumGem");
    EXPECT_EQ(state.investmentPlanState.activePlanType, InvestmentPlanType::MediumGem);
    EXPECT_EQ(state.completePlanHistory.size(), 1u);
}

TEST_F(InvestmentBankTest, APaymentThatFellDueWhileTheGameWasClosedIsCollectableAtTheNextLoad) {
    // The saved plan covers the three cases a load has to tell apart: a collected payment stays
    // Claimed although its time has passed, an overdue one becomes Available, and a future one
    // stays None.
    state.investmentPlanState = {InvestmentPlanType::BigGem,
                                 {{clock.Now() - Hour, RewardStatus::Claimed},
                                  {clock.Now() - Minute, RewardStatus::None},
                                  {clock.Now() + Hour, RewardStatus::None}}};
    // A copy of the bank's generator. If loading or opening drew a number, the two would be out of
    // step when their next bits are compared.
    Random untouched = bank->GetRandom();
    bank->OnGameLoaded();
    EXPECT_THAT(Statuses(), ElementsAre(RewardStatus::Claimed, RewardStatus::Available, RewardStatus::None));
    bank->Open();
    EXPECT_EQ(bank->GetRandom().NextBits(), untouched.NextBits());
    Run(0.5);
    EXPECT_THAT(Texts("investment/active/plan/BigGem/description"), ElementsAre("1200 gems now, then 600 a day"));
    // The list counts from 0 and the widget names from 1, so index 1 here is day2 below.
    EXPECT_TRUE(bank->dailyRewards[1]->claimButton->Interactable());
    EXPECT_FALSE(bank->dailyRewards[0]->claimButton->Interactable());
    EXPECT_TRUE(bank->dailyRewards[0]->claimedIcon->Enabled());
    // A collected day shows its mark, and no button under it.
    EXPECT_THAT(Seen("investment/active/days/day1/claim"), testing::IsEmpty());
    EXPECT_THAT(Texts("investment/active/days/day2/claim"), ElementsAre("Claim"));
}

TEST_F(InvestmentBankTest, NoOrderIsOpenedWhileOneForAPlanWaitsOrAPlanRuns) {
    TestWebShop webShop;
    const PurchaseServices services = webShop.Services();
    // The shop is given a pointer, so webShop and services have to live as long as the test uses
    // the shop.
    shop->purchaseServices = &services;
    state.linkedEmail = "ann@example.org";
    // An order for something else is no reason to wait.
    state.trackingOrders = {{8, "GemPackSmall"}};
    bank->OnGameLoaded();
    bank->Open();
    Run(0.5);
    EXPECT_THAT(Seen("investment/list/pending"), testing::IsEmpty());
    // Reads the buttons afresh on each call, one entry per plan row, so it can be used again after
    // every step.
    const auto buyable = [this] {
        std::vector<bool> buttons;
        for (const Handle<InvestmentPlanItem>& row : bank->gemPlanComponents)
            buttons.push_back(row->buyButton->Interactable());
        return buttons;
    };
    EXPECT_THAT(buyable(), testing::Each(true));

    // The order opens and its payment window is closed unpaid: the list says so and sells nothing more, but the
    // waiting order's window can show again.
    bank->OnBuy(*bank->gemPlanComponents[0]);
    webShop.Open(9);
    Run(0.1);
    EXPECT_THAT(buyable(), ElementsAre(true, false, false));
    EXPECT_THAT(Texts("investment/list/pending"),
                ElementsAre("Payment pending: your plan starts once its order is paid."));
    // Another plan's row is refused while the order waits. The row that the order belongs to shows
    // window 9 a second time and asks for no new order.
    bank->OnBuy(*bank->gemPlanComponents[2]);
    Run(0.1);
    bank->OnBuy(*bank->gemPlanComponents[0]);
    Run(0.1);
    EXPECT_THAT(webShop.shown, ElementsAre(9, 9));

    // Paid, it starts its plan, and while the plan runs no other order is opened either.
    webShop.Paid(9);
    // The plan starts inside the paid callback, before another frame has run.
    EXPECT_EQ(state.investmentPlanState.activePlanType, InvestmentPlanType::SmallGem);
    Run(0.1);
    bank->OnBuy(*bank->gemPlanComponents[2]);
    // One entry covers all four calls of OnBuy so far: the first asked for an order, the repeat
    // reused it, and the two for the other plan were dropped.
    EXPECT_THAT(webShop.asked, ElementsAre("InvestmentSmallGem"));
    CloseRewards();

    // Once the plan is over, a cancelled order frees the list again.
    state.investmentPlanState = {};
    bank->OnGameLoaded();
    Reopen();
    bank->OnBuy(*bank->gemPlanComponents[1]);
    webShop.Open(10);
    Run(0.1);
    // The row that stays open is the one whose order waits, here the second, not simply the first
    // in the list.
    EXPECT_THAT(buyable(), ElementsAre(false, true, false));
    webShop.Cancelled(10);
    Run(0.1);
    EXPECT_THAT(buyable(), testing::Each(true));
    EXPECT_THAT(Seen("investment/list/pending"), testing::IsEmpty());
    EXPECT_EQ(state.investmentPlanState.activePlanType, InvestmentPlanType::None);
}

}  // namespace
}  // namespace quellmor
