/*
 * Checks the offer whose three cards are filled by real-money purchases, at most one per UTC day,
 * and pay out when claimed. Launch builds a new scene on the same saved state, so calling it twice
 * in a test acts as a restart and replaces the offer, popup, bar and rewards recorder. Purchases
 * change the saved slots at once, while the cards follow when the popup updates its view. What is
 * still unclaimed after the event's end is paid by the next launch.
 */
#include <gmock/gmock.h>

#include "core/time/TimeText.h"
#include "economy/offers/OfferTest.h"
#include "economy/offers/threeday/ThreeDayPurchaseScreen.h"

namespace quellmor {
namespace {

using testing::ElementsAre;

constexpr std::int64_t Hour = Utils::HourMillis;

class ThreeDayPurchaseTest : public OfferTest {
protected:
    // Replaces the base fixture's stage 1, so the event starts at the first launch unless a test
    // lowers the stage again.
    ThreeDayPurchaseTest() { state.stage = configuration.threeDayPurchaseSettings.startAtStage; }

    void Launch() {
        // The base calls this after it has made the bar and the rewards recorder and before it
        // loads the saved state, so the offer is fully wired when loading starts or pays the
        // event.
        OfferTest::Launch([this](Object& root) {
            offer = AddThreeDayPurchaseScreen(root, Rules());
            offer->rewardsController = *rewards;
            offer->specialEventsController = bar;
            popup = offer->threeDayPurchasePopup;
            popup->rewardsController = *rewards;
            popup->specialEventsController = bar;
        });
    }
    ThreeDayPurchase& Saved() { return state.threeDayPurchase; }
    std::vector<RewardStatus> Statuses() {
        std::vector<RewardStatus> statuses;
        for (const ThreeDayPurchaseData& slot : Saved().purchases) statuses.push_back(slot.status);
        return statuses;
    }
    ThreeDayPurchaseItemView& Card(std::size_t day) { return *popup->dayPurchaseRewards.at(day); }
    /// Which cards show a claim button, and which one is marked as the day's.
    std::string Cards() {
        // The view is brought up to date first, because purchases and clock jumps do not redraw
        // the cards. As an example, "xC*-" means that the first card is claimed, the second can be
        // claimed and is the day's, and the third is empty.
        popup->UpdateView();
        std::string cards;
        for (const Handle<ThreeDayPurchaseItemView>& card : popup->dayPurchaseRewards) {
            cards += card->claimButton->Owner().Active() ? 'C' : card->claimedView->Active() ? 'x' : '-';
            if (card->todayView->Active()) cards += '*';
        }
        return cards;
    }
    void At(std::int64_t time) { clock.Set(time); }
    /// 2026-01-05 00:00 UTC, the day that the fixture's clock starts on.
    static constexpr std::int64_t Midnight = ManualClock::DefaultStart - 12 * Hour;

    Handle<ThreeDayPurchaseController> offer;
    Handle<ThreeDayPurchasePopup> popup;
};

TEST_F(ThreeDayPurchaseTest, StartsAtTheStageAndKeepsItsEndAcrossLaunches) {
    state.stage = configuration.threeDayPurchaseSettings.startAtStage - 1;
    Launch();
    EXPECT_EQ(Saved().eventEndTime, 0);
    // Reaching the stage in play starts the event without a new launch.
    ClearStage();
    const std::int64_t end = clock.Now() + configuration.threeDayPurchaseSettings.eventDurationMillis;
    EXPECT_EQ(Saved().eventEndTime, end);

    At(clock.Now() + 5 * Hour);
    Launch();
    EXPECT_EQ(Saved().eventEndTime, end);
    ASSERT_NE(Event(SpecialEventType::ThreeDayTopUp), nullptr);
    EXPECT_EQ(Event(SpecialEventType::ThreeDayTopUp)->endTime, end);
}

TEST_F(ThreeDayPurchaseTest, TheFirstRealMoneyPurchaseOfEachUtcDayFillsTheNextCard) {
    // At noon UTC the device's clock shows 23:00, so its midnight comes one hour later and lies
    // well inside the same UTC day.
    clock.localOffset = 11 * Hour;
    Launch();
    EXPECT_EQ(Cards(), "-*--");
    // The key is not a real-money purchase and fills nothing. The small pack takes the day's card,
    // and the large one comes too late that day.
    Buy("SilverKey");
    Buy("GemPackSmall");
    Buy("GemPackLarge");
    EXPECT_THAT(Statuses(), ElementsAre(RewardStatus::Available, RewardStatus::None, RewardStatus::None));
    EXPECT_EQ(Saved().purchases[0].itemId, "GemPackSmall");
    EXPECT_EQ(Cards(), "C*--");

    // The device's own midnight changes nothing; the UTC one does, and the first card needs no claim for it.
    At(Midnight + 23 * Hour);
    Buy("GemPackSmall");
    EXPECT_THAT(Statuses(), ElementsAre(RewardStatus::Available, RewardStatus::None, RewardStatus::None));
    At(Midnight + 24 * Hour + 1);
    Buy("GemPackSmall");
    EXPECT_THAT(Statuses(), ElementsAre(RewardStatus::Available, RewardStatus::Available, RewardStatus::None));
    EXPECT_EQ(Cards(), "CC*-");

    // A day without a purchase loses nothing.
    At(Midnight + 60 * Hour);
    Buy("PremiumWeek");
    EXPECT_THAT(Statuses(), ElementsAre(RewardStatus::Available, RewardStatus::Available, RewardStatus::Available));
    At(Midnight + 70 * Hour);
    // All three slots are taken, so a further purchase must not add a fourth.
    Buy("PremiumWeek");
    EXPECT_EQ(Saved().purchases.size(), 3u);
}

TEST_F(ThreeDayPurchaseTest, AnEarlyPurchaseCreditsTheFirstCardOnceAndThePurchasesFillTheNext) {
    state.earlyPurchases = {"GemPackSmall"};
    Launch();
    EXPECT_EQ(Cards(), "C-*-");
    // The credit carries time 0 and so belongs to no day. That leaves the day's own purchase free
    // to fill the second card.
    EXPECT_EQ(Saved().purchases[0].time, 0);

    const std::int64_t gems = state.balanceGems;
    popup->OnClaimReward(Card(0));
    // The card is already claimed, so the gems grow by 100 once.
    popup->OnClaimReward(Card(0));
    EXPECT_EQ(state.balanceGems, gems + 100);
    Buy("GemPackSmall");
    EXPECT_THAT(Statuses(), ElementsAre(RewardStatus::Claimed, RewardStatus::Available, RewardStatus::None));
    EXPECT_EQ(Cards(), "xC*-");

    // The early purchase is still in the saved state, and a second load must not credit it again.
    Launch();
    EXPECT_EQ(Cards(), "xC*-");
}

TEST_F(ThreeDayPurchaseTest, ClaimingTheLastCardCompletesTheEventBeforeItsEnd) {
    Launch();
    for (int day = 0; day < 3; ++day) {
        // Noon of three UTC days in a row, at 12, 36 and 60 hours after Midnight.
        At(Midnight + (12 + 24 * day) * Hour);
        Buy("GemPackSmall");
        // Called for its update of the view, so that the card knows of the purchase before it is
        // claimed.
        Cards();
        popup->OnClaimReward(Card(day));
    }
    ASSERT_EQ(rewards->shown.size(), 3u);
    // Completing moves the end of the bar's event to the present instead of removing it at once.
    EXPECT_EQ(Event(SpecialEventType::ThreeDayTopUp)->endTime, clock.Now());
    Launch();
    // A finished event leaves no offer behind after loading, so the handle is empty.
    EXPECT_FALSE(offer);
    EXPECT_EQ(rewards->shown.size(), 0u);
}

TEST_F(ThreeDayPurchaseTest, AnEventThatEndsWithACardUnclaimedPaysItAtTheNextLaunch) {
    Launch();
    Buy("GemPackSmall");
    Cards();
    popup->OnClaimReward(Card(0));
    At(Midnight + 36 * Hour);
    Buy("GemPackSmall");
    const std::int64_t gems = state.balanceGems;

    At(Saved().eventEndTime + 1);
    // Past the end the offer has left the bar, and a purchase still fills the next card until the launch pays it.
    Buy("GemPackMedium");
    EXPECT_THAT(Statuses(), ElementsAre(RewardStatus::Claimed, RewardStatus::Available, RewardStatus::Available));

    // Counted before the launch, which replaces the popup and its cards.
    const std::size_t earned = Card(1).Rewards().size() + Card(1).ExtraRewards().size() + Card(2).Rewards().size() +
                               Card(2).ExtraRewards().size();
    Launch();
    // Both unclaimed cards arrive in one popup with their rewards joined. The gems raised by the
    // purchase event itself are none, so the balance shows the cards' 200 and 300 alone.
    ASSERT_EQ(rewards->shown.size(), 1u);
    EXPECT_EQ(rewards->shown[0].size(), earned);
    EXPECT_EQ(state.balanceGems, gems + 200 + 300);
    EXPECT_THAT(Statuses(), ElementsAre(RewardStatus::Claimed, RewardStatus::Claimed, RewardStatus::Claimed));
    EXPECT_FALSE(offer);

    // The slots were saved as Claimed, so another launch pays nothing.
    Launch();
    EXPECT_EQ(rewards->shown.size(), 0u);
    EXPECT_EQ(state.balanceGems, gems + 200 + 300);
}

TEST_F(ThreeDayPurchaseTest, TheTimeLeftCountsDownUntilTheWindowSaysThatTheEventIsOver) {
    Launch();
    popup->Open();
    Run(1.5);
    const auto shown = [this] { return popup->greetingView->TmpText().Text(); };
    EXPECT_EQ(shown(), "Each day's first real-money purchase fills a card. Ends in 2d.");
    // After the run about 88 seconds are left, which the text rounds down to one minute.
    At(Saved().eventEndTime - 90'000);
    Run(1.5);
    EXPECT_THAT(shown(), testing::HasSubstr("Ends in 1m."));
    At(Saved().eventEndTime + 3 * Hour);
    Run(1.5);
    EXPECT_EQ(shown(), "The event is over. Claim what you have earned.");
    // A purchase still counts until the next launch, so the day's card still leads to the shop.
    EXPECT_TRUE(Card(0).topUpButton->Interactable());
    // The mark follows the filled cards and not the days gone by: without a purchase it is still
    // on the first card.
    EXPECT_EQ(Cards(), "-*--");
}

TEST_F(ThreeDayPurchaseTest, ADayOverrideMovesTheCardOfTheDayButNotTheCounting) {
    Launch();
    Buy("GemPackSmall");
    // Pretends that the next day has come, for the display alone. The first card was filled the
    // day before, so the mark moves to the second.
    configuration.currentDayOverride = Utils::DayString(Midnight + 24 * Hour);
    EXPECT_EQ(Cards(), "C-*-");
    // By the clock it is still the day of the first purchase, so this one fills nothing despite
    // the mark.
    Buy("GemPackSmall");
    EXPECT_THAT(Statuses(), ElementsAre(RewardStatus::Available, RewardStatus::None, RewardStatus::None));
    configuration.currentDayOverride = Utils::DayString(Midnight);
    EXPECT_EQ(Cards(), "C*--");
}

}  // namespace
}  // namespace quellmor
