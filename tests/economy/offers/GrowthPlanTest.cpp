#include "TestWebShop.h"
#include "core/events/EventHubs.h"
#include "economy/offers/growth/GrowthPlanScreen.h"
#include "economy/rewards/RewardsScreen.h"
#include "economy/shop/ShopScreen.h"
#include "presentation/ScreenTest.h"

namespace quellmor {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

/// The game's own plan: stages 10 to 110 in steps of 10, 5,000 gems, 100 soul sparks and 10 gold keys.
class GrowthPlanTest : public ScreenTest {
protected:
    GrowthPlanTest() { configuration = OwnContent().configuration; }

    void Build(int stage) {
        state.stage = stage;
        rewards = AddRewardsScreen(Root(), configuration);
        shop = AddShopScreens(Root(), Rules());
        bar = Spawn<SpecialEventsController>();
        plan = AddGrowthPlanScreen(Root(), Rules(), *shop);
        plan->specialEventsController = bar;
        plan->rewardsController = *rewards;
        // The game was loaded before the plan was made, so it has looked at the state without the bar.
        plan->OnGameLoaded();
        Frame();
    }

    GrowthPlanContext Context() const {
        return GrowthPlanContext::Of(state, configuration, [this](const ItemCountEntry& entry) {
            return std::make_shared<Item>(Item{.id = entry.itemId, .count = entry.itemCount});
        });
    }
    static std::vector<int> Counts(const GrowthPlanContext& context) {
        std::vector<int> counts;
        for (const ItemPtr& item : context.availableRewards) counts.push_back(item->count);
        return counts;
    }
    void Purchase(const std::string& id) {
        PurchaseEventsListener::Instance(GetScene()).onItemPurchased.Raise(shop->GetStoreItem(id), true);
    }
    void ClearStage(int stage) {
        state.stage = stage;
        StageEventsListener::Instance(GetScene()).onStageCompleted.Raise();
    }
    bool Running() const {
        return std::ranges::any_of(bar->specialEvents, [](const SpecialEventData& event) {
            return event.type == SpecialEventType::GrowthPlan;
        });
    }
    void CloseRewards() {
        rewards->Close();
        Run(1);
    }

    Handle<RewardsController> rewards;
    Handle<ShopController> shop;
    Handle<SpecialEventsController> bar;
    Handle<GrowthPlanController> plan;
};

TEST_F(GrowthPlanTest, TheStageReleasesThePackageLessWhatWasClaimed) {
    struct Case {
        int stage;
        std::vector<ItemCountEntry> claimed;
        std::int64_t purchaseTime;
        std::vector<int> counts;
        bool claimable;
        bool completed;
    };
    const Case cases[] = {
        // A quarter of the way, with 1,000 gems claimed earlier.
        {35, {{"GemInventoryItem", 1000}}, 1, {250, 25, 2}, true, false},
        // Nothing is released before the start, and what is released is not claimable unbought.
        {5, {}, 1, {0, 0, 0}, false, false},
        {10, {}, 1, {0, 0, 0}, false, false},
        {60, {}, 0, {2500, 50, 5}, false, false},
        // At the end and past it all that is left; fully claimed there, the plan is over.
        {110, {{"SoulSpark", 40}}, 1, {5000, 60, 10}, true, false},
        {120, {{"GemInventoryItem", 5000}, {"SoulSpark", 100}, {"GoldKey", 10}}, 1, {0, 0, 0}, false, true},
        // Claimed in full below the end is not the end: later stages release more.
        {60, {{"GemInventoryItem", 2500}, {"SoulSpark", 50}, {"GoldKey", 5}}, 1, {0, 0, 0}, false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.stage);
        state.stage = test.stage;
        state.growthPlanState = {test.purchaseTime, test.claimed};
        const GrowthPlanContext context = Context();
        EXPECT_EQ(Counts(context), test.counts);
        EXPECT_EQ(context.hasClaimableItems, test.claimable);
        EXPECT_EQ(context.completed, test.completed);
        EXPECT_EQ(context.amountPerStep, 500);
        EXPECT_EQ(context.maxStage, 110);
    }
}

TEST_F(GrowthPlanTest, ItUnlocksAtTheStartStageAndIsBoughtOnlyWithItsOwnItem) {
    Build(9);
    EXPECT_FALSE(Running());
    Purchase("GrowthPlan");
    EXPECT_EQ(state.growthPlanState.purchaseTime, 0);

    ClearStage(10);
    EXPECT_TRUE(Running());
    Purchase("InvestmentSmallGem");
    EXPECT_EQ(state.growthPlanState.purchaseTime, 0);
    plan->Open();
    Run(0.5);
    EXPECT_THAT(Texts("growth/progress"), ElementsAre("10 / 110"));
    EXPECT_TRUE(plan->buyButtonCanvas->Active());
    EXPECT_FALSE(plan->claimButton->Interactable());

    Purchase("GrowthPlan");
    EXPECT_EQ(state.growthPlanState.purchaseTime, clock.Now());
    EXPECT_FALSE(plan->buyButtonCanvas->Active());
    EXPECT_TRUE(plan->purchasedView->Active());
    // Bought at the start, nothing is released yet.
    EXPECT_FALSE(plan->claimButton->Interactable());
}

TEST_F(GrowthPlanTest, WhileItsOrderWaitsNoSecondOneIsOpened) {
    TestWebShop webShop;
    const PurchaseServices services = webShop.Services();
    state.linkedEmail = "ann@example.org";
    Build(20);
    shop->purchaseServices = &services;
    plan->Open();
    Run(0.5);
    EXPECT_THAT(Seen("growth/pending"), testing::IsEmpty());

    // Two orders, one cancelled and one whose payment window was closed unpaid. A tap meanwhile shows the
    // waiting order's window again and opens no other.
    for (const int order : {4, 5}) {
        plan->OnBuy();
        webShop.Open(order);
        Run(0.1);
        EXPECT_TRUE(plan->buyButton->Interactable());
        EXPECT_THAT(Texts("growth/pending"),
                    ElementsAre("Payment pending: the plan is yours once its order is paid."));
        plan->OnBuy();
        Run(0.1);
        if (order == 4) webShop.Cancelled(order);
        Run(0.1);
    }
    EXPECT_THAT(webShop.asked, ElementsAre("GrowthPlan", "GrowthPlan"));
    EXPECT_THAT(webShop.shown, ElementsAre(4, 4, 5, 5));
    webShop.Paid(5);
    Run(0.1);
    EXPECT_GT(state.growthPlanState.purchaseTime, 0);
    EXPECT_THAT(Seen("growth/pending"), testing::IsEmpty());
    EXPECT_THAT(Seen("growth/buy"), testing::IsEmpty());
}

TEST_F(GrowthPlanTest, AClaimPaysWhatTheCellsShowOnceAndOnlyForABoughtPlan) {
    Build(35);
    plan->Open();
    Run(0.5);
    EXPECT_THAT(Texts("growth/rewards/reward0"), ElementsAre("1.25K"));
    // The button is not what guards the claim.
    plan->claimButton->SetInteractable(true);
    plan->OnClaimReward();
    EXPECT_EQ(state.balanceGems, 0);
    EXPECT_TRUE(state.growthPlanState.claimedRewards.empty());

    Purchase("GrowthPlan");
    const std::int64_t gems = state.balanceGems;
    plan->OnClaimReward();
    plan->OnClaimReward();
    EXPECT_EQ(state.balanceGems, gems + 1250);
    EXPECT_EQ(Bag().GetItemsCount("SoulSpark"), 25);
    EXPECT_EQ(Bag().GetItemsCount("GoldKey"), 2);
    EXPECT_THAT(
        state.growthPlanState.claimedRewards,
        ElementsAre(FieldsAre("GemInventoryItem", 1250), FieldsAre("SoulSpark", 25), FieldsAre("GoldKey", 2)));
    EXPECT_FALSE(plan->claimButton->Interactable());
    EXPECT_THAT(Texts("growth/rewards/reward0"), ElementsAre("0"));
    EXPECT_TRUE(rewards->IsOpen());
    EXPECT_EQ(rewards->Waiting(), 0u);
    CloseRewards();

    // Half a step on only the gems have grown enough to give more.
    ClearStage(36);
    plan->OnClaimReward();
    EXPECT_EQ(state.balanceGems, gems + 1300);
    EXPECT_THAT(
        state.growthPlanState.claimedRewards,
        ElementsAre(FieldsAre("GemInventoryItem", 1300), FieldsAre("SoulSpark", 26), FieldsAre("GoldKey", 2)));
}

TEST_F(GrowthPlanTest, WorkingThePlanOutDrawsNoRandomNumbers) {
    state.growthPlanState.purchaseTime = 1;
    Build(35);
    // A draw taken here would change what every later draw of the game gives.
    Random untouched = plan->GetRandom();
    plan->OnGameLoaded();
    plan->Open();
    EXPECT_EQ(plan->GetRandom().NextBits(), untouched.NextBits());
}

TEST_F(GrowthPlanTest, ClaimingTheLastOfItAtTheEndFinishesThePlanForGood) {
    state.growthPlanState = {.purchaseTime = 1, .claimedRewards = {{"SoulSpark", 100}}};
    Build(111);
    EXPECT_TRUE(Running());
    plan->Open();
    Run(0.5);
    EXPECT_THAT(Texts("growth/progress"), ElementsAre("111 / 110"));
    EXPECT_FLOAT_EQ(plan->stageProgress->Fraction(), 1);
    const std::int64_t gems = state.balanceGems;
    plan->OnClaimReward();
    EXPECT_EQ(state.balanceGems, gems + 5000);
    EXPECT_EQ(Bag().GetItemsCount("GoldKey"), 10);
    EXPECT_EQ(Bag().GetItemsCount("SoulSpark"), 0);
    EXPECT_TRUE(plan->Context().completed);
    CloseRewards();
    Run(1.5);
    EXPECT_FALSE(Running());

    plan->Close();
    Run(1);
    EXPECT_FALSE(plan);
}

}  // namespace
}  // namespace quellmor
