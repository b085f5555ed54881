/*
 * Checks a chain of gifts that open one after another as online time passes. The controller counts
 * down the first unclaimed slot, and a claim pays its item and starts the next. Remaining time and
 * status live in the game state, so a chain can be picked up after a restart; configured events
 * may swap the item of a slot while they run.
 */
#include "core/time/GameTimeController.h"
#include "economy/online/OnlineRewardsScreen.h"
#include "presentation/ScreenTest.h"

namespace quellmor {
namespace {

constexpr std::int64_t Minute = 60'000;

class OnlineRewardsTest : public ScreenTest {
protected:
    OnlineRewardsTest() {
        // Each reward pairs with the interval at the same index, so slot 0 gives three potions
        // after five minutes.
        configuration.onlineRewardsConfiguration = {
            .onlineTimeIntervalsMillis = {5 * Minute, 10 * Minute, 20 * Minute},
            .defaultRewards = {{"Potion", 3}, {"Potion", 5}, {"GemInventoryItem", 20}}};
    }

    void Build() {
        Root().Spawn([this](Object& object) { chain = &AddOnlineRewardsScreen(object); });
        Frame();
    }
    void Minutes(double minutes) { Run(minutes * 60); }
    std::vector<OnlineRewardState>& Slots() { return state.onlineRewardsState.rewardStatusList; }
    int Potions() {
        int count = 0;
        for (const ItemPtr& stack : Bag().FindById("Potion")) count += stack->count;
        return count;
    }
    bool Claimable() const { return chain->claimRewardButton->Interactable(); }

    OnlineRewardsController* chain = nullptr;
};

TEST_F(OnlineRewardsTest, EachSlotCountsFromTheClaimBeforeItAndPaysOnce) {
    Build();
    ASSERT_EQ(Slots().size(), 3u);
    Minutes(4.9);
    EXPECT_FALSE(Claimable());
    chain->ClaimReward();
    EXPECT_EQ(Potions(), 0);

    Minutes(0.2);
    EXPECT_TRUE(Claimable());
    Tap("online-gift");
    // The next slot is now current and still has ten minutes to go, so this second call pays
    // nothing.
    chain->ClaimReward();
    EXPECT_EQ(Potions(), 3);
    EXPECT_EQ(Slots()[0].status, RewardStatus::Claimed);
    EXPECT_FALSE(Claimable());
    EXPECT_EQ(Slots()[1].totalOnlineTime, 10 * Minute);

    Minutes(9.9);
    EXPECT_FALSE(Claimable());
    Minutes(0.2);
    EXPECT_TRUE(Claimable());
    EXPECT_THAT(state.receivedOnlineRewards, ElementsAre("Potion"));
}

TEST_F(OnlineRewardsTest, ResumesOnTheWallClockAndOffersAgainWhatWasReadyAtClosing) {
    // Closed three minutes ago with four to go on the first slot; the second was left ready.
    state.onlineRewardsState = {.lastUpdateTime = clock.Now() - 3 * Minute,
                                .rewardStatusList = {{4 * Minute, RewardStatus::None, {"Potion", 3}},
                                                     {0, RewardStatus::Available, {"Potion", 5}},
                                                     {20 * Minute, RewardStatus::None, {"Potion", 1}}}};
    Build();
    // Four minutes were left and three passed while closed, so one remains.
    EXPECT_EQ(Slots()[0].totalOnlineTime, Minute);
    Minutes(1.1);
    chain->ClaimReward();
    EXPECT_TRUE(Claimable());
    chain->ClaimReward();
    EXPECT_EQ(Potions(), 8);
    EXPECT_EQ(Slots()[2].totalOnlineTime, 20 * Minute);
}

TEST_F(OnlineRewardsTest, AClockSetBackNeitherAddsNorTakesTime) {
    Build();
    Minutes(2);
    clock.Set(clock.Now() - 60 * Minute);
    Minutes(1);
    // Two of five minutes had passed. The clock now reads earlier than the last count, so the next
    // minute takes nothing off the three that remain.
    EXPECT_NEAR(static_cast<double>(Slots()[0].totalOnlineTime), 3.0 * Minute, 2000);

    // Forward again: the minute that passed counts, the hour of the gap does not.
    clock.Set(clock.Now() + 60 * Minute);
    Minutes(0.5);
    // The count resumes from the latest time seen: one minute beyond it plus this half minute
    // leaves 3 - 1.5 = 1.5.
    EXPECT_NEAR(static_cast<double>(Slots()[0].totalOnlineTime), 1.5 * Minute, 2000);
    EXPECT_FALSE(Claimable());
}

TEST_F(OnlineRewardsTest, ALiveEventReplacesItsSlotUntilItsItemHasBeenClaimed) {
    const std::int64_t now = clock.Now();
    // Each event gives its start, end, slot index and item. Only the ring takes effect: the sword
    // was already received and the scroll starts a minute later.
    configuration.onlineRewardsConfiguration.events = {
        {now - Minute, now + Minute, 1, {"Ring", 1}},
        {now - Minute, now + Minute, 2, {"Sword", 1}},
        {now + Minute, now + 2 * Minute, 0, {"Scroll", 1}},
    };
    state.receivedOnlineRewards = {"Sword"};
    Build();
    EXPECT_EQ(Slots()[0].reward.itemId, "Potion");
    EXPECT_EQ(Slots()[1].reward.itemId, "Ring");
    EXPECT_EQ(Slots()[2].reward.itemId, "GemInventoryItem");
}

TEST_F(OnlineRewardsTest, AllClaimedHidesTheGiftAndTheDailyResetBuildsANewChain) {
    Build();
    for (OnlineRewardState& slot : Slots()) slot.status = RewardStatus::Claimed;
    // Loading again makes the controller take up the statuses written straight into the state.
    chain->OnGameLoaded();
    EXPECT_FALSE(chain->panel->ActiveInScene());

    chain->OnGameReset();
    EXPECT_TRUE(chain->panel->ActiveInScene());
    EXPECT_EQ(Slots()[0].status, RewardStatus::None);
    EXPECT_EQ(Slots()[0].totalOnlineTime, 5 * Minute);
}

}  // namespace
}  // namespace quellmor
