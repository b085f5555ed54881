/*
 * Follows the first top-up offer from its unlock at a stage, through a real-money purchase that
 * makes its reward available, to the claim that closes it. The status in the saved state goes from
 * None to Available to Claimed, and the tests check that nothing moves it back. Purchases made
 * before the unlock are kept in the state until the offer shows. State outlives a launch, so
 * calling Launch again stands for a new start of the game with the same save.
 */
#include <gmock/gmock.h>

#include "economy/offers/OfferTest.h"
#include "economy/offers/firsttopup/FirstTopUpScreen.h"

namespace quellmor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FirstTopUpTest : public OfferTest {
protected:
    // Builds the offer inside the base launch and connects it to the fixture's rewards window and
    // event bar, where the tests look for results. State and configuration must be set before it.
    void Launch() {
        OfferTest::Launch([this](Object& root) {
            offer = AddFirstTopUpScreen(root, Rules());
            offer->rewardsController = *rewards;
            offer->specialEventsController = bar;
        });
    }
    RewardStatus Status() const { return state.firstTopUpState.status; }
    // Lists which of the button for topping up, the claim button and the received mark are active.
    // Matching one name therefore also proves that the other two are hidden.
    std::vector<std::string> Shown() {
        std::vector<std::string> shown;
        if (offer->topUpButton->Owner().ActiveInScene()) shown.emplace_back("topup");
        if (offer->claimButton->Owner().ActiveInScene()) shown.emplace_back("claim");
        if (offer->receivedView->ActiveInScene()) shown.emplace_back("received");
        return shown;
    }
    std::vector<std::string> Ids(const Items& items) const {
        std::vector<std::string> ids;
        for (const ItemPtr& item : items) ids.push_back(item->id);
        return ids;
    }

    // Turns empty when the offer is gone, which is how a test sees that a launch after the claim
    // keeps none.
    Handle<FirstTopUpController> offer;
};

TEST_F(FirstTopUpTest, ShowsFromTheStageOnAtLoadOrRightAfterTheStageBeforeIt) {
    state.stage = configuration.firstTopUpSettings.requireStage - 1;
    Launch();
    EXPECT_EQ(Event(SpecialEventType::FirstTopUp), nullptr);
    ClearStage();
    ASSERT_NE(Event(SpecialEventType::FirstTopUp), nullptr);
    // The offer has no deadline; it runs until the reward is claimed.
    EXPECT_EQ(Event(SpecialEventType::FirstTopUp)->endTime, SpecialEventsController::UnlimitedTimeDuration);

    // The stage has been reached by now, so this launch shows the offer on loading, without a
    // stage being cleared.
    Launch();
    EXPECT_NE(Event(SpecialEventType::FirstTopUp), nullptr);
    offer->Open();
    Run(0.5);
    EXPECT_THAT(Shown(), ElementsAre("topup"));
}

TEST_F(FirstTopUpTest, ARealMoneyPurchaseBeforeTheUnlockEarnsTheRewardWhenItShows) {
    state.stage = configuration.firstTopUpSettings.requireStage - 1;
    Launch();
    // The silver key is not sold for real money, so it is not remembered.
    Buy("SilverKey");
    EXPECT_THAT(state.earlyPurchases, IsEmpty());
    Buy("GemPackSmall");
    Buy("PremiumWeek");
    // One is remembered in a run.
    EXPECT_THAT(state.earlyPurchases, ElementsAre("GemPackSmall"));
    EXPECT_EQ(Status(), RewardStatus::None);

    // The unlock turns the remembered purchase into an available reward. The entry itself stays in
    // the list, so a claimed status has to hold against it on later launches.
    ClearStage();
    EXPECT_EQ(Status(), RewardStatus::Available);
    EXPECT_THAT(state.earlyPurchases, ElementsAre("GemPackSmall"));
}

TEST_F(FirstTopUpTest, AnEarlyPurchaseOfAnItemNoLongerSoldCountsForNothing) {
    // An id that the shop no longer has cannot be checked as a real-money purchase. It is dropped
    // at launch and gives no reward.
    state.earlyPurchases = {"RetiredPack"};
    state.stage = configuration.firstTopUpSettings.requireStage;
    Launch();
    EXPECT_EQ(Status(), RewardStatus::None);
    EXPECT_THAT(state.earlyPurchases, IsEmpty());
}

TEST_F(FirstTopUpTest, TheClaimPaysWhatTheWindowShowsOnceAndForGood) {
    state.stage = configuration.firstTopUpSettings.requireStage;
    Launch();
    Buy("SilverKey");
    EXPECT_EQ(Status(), RewardStatus::None);
    Buy("GemPackSmall");
    ASSERT_EQ(Status(), RewardStatus::Available);

    offer->Open();
    Run(0.5);
    EXPECT_THAT(Shown(), ElementsAre("claim"));
    EXPECT_THAT(Ids(offer->Rewards()),
                ElementsAre("EmberthornBlade", "CandySword", "GemInventoryItem", "SilverKey", "MediumSpeedup"));
    EXPECT_EQ(offer->Rewards().front()->quality, Quality::Epic);
    // The greeting names the first two rewards of the list and sums up the rest as "and more".
    EXPECT_EQ(offer->greetingText->TmpText().Text(),
              "Make any real-money purchase in the shop and get Emberthorn Blade, Candy Sword, and more!");

    // Read after the purchases, so that only the claim can change it from here.
    const std::int64_t gems = state.balanceGems;
    offer->OnClaimRewards();
    // The second call finds the status Claimed and must pay nothing: the gems rise by 100, not
    // 200, and the rewards window is shown once.
    offer->OnClaimRewards();
    EXPECT_EQ(state.balanceGems, gems + 100);
    EXPECT_EQ(Owned("SilverKey"), 3);
    EXPECT_EQ(Owned("MediumSpeedup"), 2);
    EXPECT_EQ(Owned("EmberthornBlade"), 1);
    ASSERT_EQ(rewards->shown.size(), 1u);
    EXPECT_EQ(Ids(rewards->shown[0]), Ids(offer->Rewards()));
    EXPECT_THAT(Shown(), ElementsAre("received"));
    // Claiming replaces the unlimited end time with the present moment, which ends the event on
    // the bar.
    EXPECT_EQ(Event(SpecialEventType::FirstTopUp)->endTime, clock.Now());

    // Neither a later purchase nor a remembered early one makes it available again.
    Buy("GemPackMedium");
    EXPECT_EQ(Status(), RewardStatus::Claimed);
    state.earlyPurchases = {"GemPackSmall"};
    Launch();
    EXPECT_EQ(Status(), RewardStatus::Claimed);
    EXPECT_FALSE(offer);
    EXPECT_EQ(Event(SpecialEventType::FirstTopUp), nullptr);
}

TEST_F(FirstTopUpTest, AnAvailableRewardStaysAvailableAcrossALaunchAndAPurchaseThen) {
    state.stage = configuration.firstTopUpSettings.requireStage;
    state.firstTopUpState.status = RewardStatus::Available;
    Launch();
    // A purchase while the reward is already available must not add a second one, and one after
    // the claim must not renew it. The claim here also works without the window having been
    // opened.
    Buy("GemPackSmall");
    offer->OnClaimRewards();
    Buy("GemPackSmall");
    EXPECT_EQ(Status(), RewardStatus::Claimed);
    EXPECT_EQ(rewards->shown.size(), 1u);
}

TEST_F(FirstTopUpTest, APurchaseAfterTheClaimOfARewardAvailableAtLoadLeavesItClaimed) {
    state.stage = configuration.firstTopUpSettings.requireStage;
    state.firstTopUpState.status = RewardStatus::Available;
    Launch();
    offer->Open();
    Run(0.5);
    offer->OnClaimRewards();
    ASSERT_EQ(Status(), RewardStatus::Claimed);
    // The reward was available from the save and not through a purchase in this run, so this is
    // the first purchase the offer sees. It must still respect the claim made before it.
    Buy("GemPackSmall");
    EXPECT_EQ(Status(), RewardStatus::Claimed);
    EXPECT_THAT(Shown(), ElementsAre("received"));
    offer->OnClaimRewards();
    EXPECT_EQ(rewards->shown.size(), 1u);
}

TEST_F(FirstTopUpTest, OnlyTheRewardsOfThePlayersOwnClassAreShownAndPaid) {
    // An entry for the class None is not a reward for everybody: the player here is a warrior and
    // gets the axe alone.
    configuration.firstTopUpConfig.classRewards = {
        {.playerClass = PlayerClass::None, .itemId = "CandySword", .itemCount = 1},
        {.playerClass = PlayerClass::Wizard, .itemId = "LollipopWand", .itemCount = 1},
        {.playerClass = PlayerClass::Warrior, .itemId = "MelonAxe", .itemCount = 1}};
    // Without the extra rewards, what is paid comes from the class list only.
    configuration.firstTopUpConfig.extraRewards = {};
    state.stage = configuration.firstTopUpSettings.requireStage;
    Launch();
    Buy("GemPackSmall");
    offer->Open();
    Run(0.5);
    offer->OnClaimRewards();
    EXPECT_THAT(Ids(rewards->shown.at(0)), ElementsAre("MelonAxe"));
    EXPECT_EQ(Owned("CandySword"), 0);
}

}  // namespace
}  // namespace quellmor
