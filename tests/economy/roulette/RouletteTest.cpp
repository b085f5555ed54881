/*
 * Checks the roulette from the spin to the end of the prize popup. A spin charges gems or uses the
 * free spin, draws the prize, pays it and records it in the history at once; then the wheel turns
 * and the rewards popup shows what was won. Closing that popup raises the award event and unlocks
 * the window. A full round in these tests is OpenRoulette, Spin, TurnWheel and ClaimPrize, in that
 * order, over one game state and a manual clock. The last test drives the wheel component alone.
 */
#include <cmath>
#include <set>

#include <gmock/gmock.h>

#include "core/content/GameContent.h"
#include "economy/rewards/RewardsController.h"
#include "economy/rewards/RewardsScreen.h"
#include "economy/roulette/RouletteFreeSpinNotificationController.h"
#include "economy/roulette/RouletteScreen.h"
#include "presentation/ScreenTest.h"
#include "support/OwnContent.h"

namespace quellmor {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr std::int64_t Interval = 3'600'000;

struct Publisher : Tracked, EventPublisher {
    std::vector<EventRequest> events;
    void PublishEvent(const EventRequest& request) override { events.push_back(request); }
};

/// The roulette on the game's own content with a wheel of which only the reward with a weight is ever drawn.
class RouletteTest : public GameTest {
protected:
    RouletteTest() {
        configuration = OwnContent().configuration;
        localization = OwnContent().localization;
        // Fields run id, type, quality, amount, weight and whether the stage multiplies the
        // amount. With a weight of 0 the chip sits on the wheel but is not drawn, which makes the
        // prize predictable.
        Wheel({{"Pouch", RouletteRewardType::Gold, Quality::Common, 100, 1, true},
               {"Chip", RouletteRewardType::Gem, Quality::Rare, 25, 0, false}});
        Root().Spawn([this](Object& object) { AddPresentationComponents(object, Rules()); });
        rewards = AddRewardsScreen(Root(), configuration);
        roulette = AddRouletteScreen(Root(), Rules());
        roulette->rewardsController = *rewards;
        roulette->onGemsWon.Add(Root(), [this](std::int64_t amount) { gemsWon.push_back(amount); });
        Rules().onGoldAwarded.Add(Root(), [this](std::int64_t amount) { goldEvents.push_back(amount); });
        Rules().onGemAwarded.Add(Root(), [this](std::int64_t amount) { gemEvents.push_back(amount); });
        Rules().gameServiceRestApi = publisher;
        Load();
        // Stage 7 turns the pouch's 100 into 700, and 100 gems cover three spins at 30.
        state.stage = 7;
        state.balanceGems = 100;
    }

    // The wheel is dealt from these settings on opening, so tests that change it do so before
    // OpenRoulette.
    void Wheel(std::vector<RouletteReward> rewardList, int historyMaxLimit = 10) {
        configuration.rouletteSettings = {.spinGemPrice = 30,
                                          .freeSpinResetIntervalMillis = Interval,
                                          .historyMaxLimit = historyMaxLimit,
                                          .rewards = std::move(rewardList)};
    }

    void OpenRoulette() {
        roulette->Open();
        Run(0.5);
    }
    /// Lets the wheel stop; the prize is then on show.
    void TurnWheel() { Run(6); }
    // Closing the popup runs the prize's completion, which ends the spin.
    void ClaimPrize() {
        rewards->Close();
        Run(1);
    }
    // True from the spin until the prize has been claimed; either sign is enough.
    bool Locked() const {
        return roulette->spinStatus == TransitionStatus::InProgress || !roulette->closeButton->Interactable();
    }
    // An empty text stands for a hidden countdown, so tests can tell hidden from shown.
    std::string Countdown() const {
        return roulette->nextFreeSpinTimeView->Owner().Active()
                   ? roulette->nextFreeSpinTimeView->Owner().Require<Label>().Text()
                   : "";
    }
    const LocalNotification* FreeSpinNotification() const {
        return engine.notifications.Find("roulette_free_spin_channel_id",
                                         RouletteFreeSpinNotificationController::NotificationId);
    }
    // One flag for each published spin in order, true for a free one; other events are skipped.
    std::vector<bool> FreeSpinFlags() const {
        std::vector<bool> flags;
        for (const EventRequest& event : publisher.events)
            if (event.eventName == "RouletteSpin") flags.push_back(event.eventData["isFreeSpin"].AsBool());
        return flags;
    }

    Handle<RewardsController> rewards;
    Handle<RouletteController> roulette;
    Publisher publisher;
    std::vector<std::int64_t> gemsWon, goldEvents, gemEvents;
};

TEST_F(RouletteTest, TheFreeSpinComesOnceAnIntervalAndTheNextOneCostsGems) {
    OpenRoulette();
    const std::int64_t start = clock.Now();
    roulette->Spin();
    EXPECT_EQ(state.rouletteState.totalFreeSpinsCount, 1);
    // The wait counts from the spin, not from the end of the wheel's turn.
    EXPECT_EQ(state.rouletteState.nextFreeSpinTimeMillis, start + Interval);
    EXPECT_EQ(state.balanceGems, 100);
    TurnWheel();
    ClaimPrize();

    // Only seconds have passed since the free spin, so this one costs 30 of the 100 gems.
    roulette->Spin();
    EXPECT_EQ(state.rouletteState.totalGemSpinsCount, 1);
    EXPECT_EQ(state.rouletteState.totalFreeSpinsCount, 1);
    EXPECT_EQ(state.balanceGems, 70);
    TurnWheel();
    ClaimPrize();
    EXPECT_THAT(FreeSpinFlags(), ElementsAre(true, false));

    // The free spin is back at the exact time stored, not a moment later.
    clock.Set(start + Interval);
    roulette->Spin();
    EXPECT_EQ(state.rouletteState.totalFreeSpinsCount, 2);
    EXPECT_EQ(state.balanceGems, 70);
}

TEST_F(RouletteTest, AStageMultipliedPrizeIsPaidBeforeTheWheelTurnsAndAnnouncedOnlyAfterThePopup) {
    OpenRoulette();
    const std::int64_t gold = state.balanceGold;
    roulette->Spin();
    Frame();
    // The balance already holds the 700 while the wheel has hardly moved, and no award event has
    // been raised.
    EXPECT_EQ(state.balanceGold, gold + 700);
    EXPECT_TRUE(goldEvents.empty());
    EXPECT_THAT(state.rouletteState.history, ElementsAre(testing::FieldsAre("Pouch", 700)));
    TurnWheel();
    EXPECT_TRUE(rewards->IsOpen());
    // The wheel has stopped, but the window stays locked until the popup is closed.
    EXPECT_TRUE(Locked());
    ClaimPrize();
    EXPECT_EQ(state.balanceGold, gold + 700);
    EXPECT_THAT(goldEvents, ElementsAre(700));
    EXPECT_TRUE(gemEvents.empty());
    EXPECT_TRUE(gemsWon.empty());
    EXPECT_FALSE(Locked());
}

TEST_F(RouletteTest, AGemPrizeIsRaisedAtTheSpinAndItsAwardEventAfterThePopup) {
    // The weights are swapped, so that the chip is drawn each time.
    Wheel({{"Pouch", RouletteRewardType::Gold, Quality::Common, 100, 0, true},
           {"Chip", RouletteRewardType::Gem, Quality::Rare, 25, 1, true}});
    OpenRoulette();
    roulette->Spin();
    // Two signals carry the same 175: onGemsWon at the spin, and onGemAwarded once the popup has
    // closed.
    EXPECT_THAT(gemsWon, ElementsAre(25 * 7));
    EXPECT_EQ(state.balanceGems, 100 + 175);
    EXPECT_TRUE(gemEvents.empty());
    TurnWheel();
    ClaimPrize();
    EXPECT_THAT(gemEvents, ElementsAre(175));
    EXPECT_TRUE(goldEvents.empty());
}

TEST_F(RouletteTest, SpinsTappedAgainInTheSameFrameOrWhileTheWheelTurnsPayOnce) {
    // With the free spin an hour away each accepted spin costs gems, so a repeat would show in the
    // balance.
    state.rouletteState.nextFreeSpinTimeMillis = clock.Now() + Interval;
    OpenRoulette();
    const std::int64_t gold = state.balanceGold;
    roulette->Spin();
    roulette->Spin();
    Run(1);
    roulette->Spin();
    TurnWheel();
    // The wheel is still by now, but the prize is unclaimed, so this spin is refused as well.
    roulette->Spin();
    EXPECT_EQ(state.balanceGems, 70);
    EXPECT_EQ(state.balanceGold, gold + 700);
    EXPECT_EQ(state.rouletteState.totalGemSpinsCount, 1);
    EXPECT_EQ(state.rouletteState.history.size(), 1u);
    // A close while the prize is on its way is refused too.
    roulette->Close();
    EXPECT_TRUE(roulette->IsOpen());
    ClaimPrize();
    EXPECT_EQ(rewards->Waiting(), 0u);
    EXPECT_FALSE(rewards->IsOpen());
}

TEST_F(RouletteTest, WithoutEnoughGemsNothingChangesAndTheButtonWorksAtOnce) {
    state.rouletteState.nextFreeSpinTimeMillis = clock.Now() + Interval;
    state.balanceGems = 29;
    int shortfalls = 0;
    Rules().onGemsInsufficientBalance.Add(Root(), [&shortfalls] { ++shortfalls; });
    OpenRoulette();
    roulette->Spin();
    EXPECT_EQ(shortfalls, 1);
    EXPECT_EQ(state.balanceGems, 29);
    EXPECT_EQ(state.rouletteState.totalGemSpinsCount, 0);
    EXPECT_TRUE(state.rouletteState.history.empty());
    EXPECT_FALSE(Locked());
    state.balanceGems = 30;
    // The refusal left nothing locked, and a balance equal to the price is enough.
    roulette->Spin();
    EXPECT_EQ(state.balanceGems, 0);
}

TEST_F(RouletteTest, TheSpinEndsWhateverElseTheRewardsPopupShows) {
    OpenRoulette();
    // Another award on show when the wheel stops: the prize waits its turn, and each completion runs once.
    int otherCompletions = 0;
    rewards->AwardGold(5, Quality::Common, [&otherCompletions] { ++otherCompletions; });
    roulette->Spin();
    TurnWheel();
    EXPECT_EQ(rewards->Waiting(), 1u);
    ClaimPrize();
    // The first close completed the other award only; the second is the one that ends the spin.
    EXPECT_TRUE(Locked());
    ClaimPrize();
    EXPECT_EQ(otherCompletions, 1);
    EXPECT_FALSE(Locked());

    // With no rewards popup bound the prize is still paid and the window opens up again.
    roulette->rewardsController = {};
    // The free spin is spent, so this one is paid for with gems; with no popup to wait for, the
    // lock ends with the wheel.
    roulette->Spin();
    TurnWheel();
    EXPECT_FALSE(Locked());
    roulette->Close();
    Run(1);
    EXPECT_FALSE(roulette->IsOpen());
}

TEST_F(RouletteTest, TheHistoryKeepsTheNewestWinsUpToItsLimitAndDrawsOnlyConfiguredOnes) {
    for (int index = 0; index < 10; ++index)
        state.rouletteState.history.push_back({index == 1 ? "Retired" : "Chip", index});
    OpenRoulette();
    roulette->Spin();
    TurnWheel();
    ClaimPrize();
    const std::vector<HistoryEntity>& history = state.rouletteState.history;
    ASSERT_EQ(history.size(), 10u);
    EXPECT_EQ(history.front().id, "Pouch");
    // Eleven wins against a limit of ten: the entry with amount 9 falls off the end and 8 becomes
    // the last.
    EXPECT_EQ(history.back().amount, 8);
    // The retired reward keeps its entry but gets no row.
    std::size_t rows = 0;
    for (std::size_t index = 0; index < roulette->historyItemContainer->ChildCount(); ++index)
        rows += roulette->historyItemContainer->Child(index).Active() ? 1 : 0;
    // Ten entries less the retired one; hidden children are not counted.
    EXPECT_EQ(rows, 9u);
    EXPECT_FALSE(roulette->noRecordsTitle->Active());
}

TEST_F(RouletteTest, TheLastWinsScrollInAWellOfFixedSizeThatFoldsAndANewWinSlidesInOnTop) {
    const auto windowSize = [this] { return roulette->Owner().Find("window")->Require<Widget>().Size(); };
    const auto wheelAt = [this] { return roulette->spinWheelComponent->Owner().WorldPosition(); };
    const auto rowTexts = [this] {
        std::vector<std::string> texts;
        for (std::size_t index = 0; index < roulette->historyItemContainer->ChildCount(); ++index)
            texts.push_back(roulette->historyItemContainer->Child(index).Find("amount")->Require<Label>().Text());
        return texts;
    };
    OpenRoulette();
    // Measured with an empty history, to compare with the full list later.
    const Vec2 emptySize = windowSize();
    const Vec2 emptyWheel = wheelAt();
    EXPECT_TRUE(roulette->noRecordsTitle->Active());
    roulette->Close();
    Run(1);

    for (int index = 0; index < 10; ++index) state.rouletteState.history.push_back({"Chip", index + 1});
    OpenRoulette();
    EXPECT_EQ(windowSize(), emptySize);
    EXPECT_EQ(wheelAt(), emptyWheel);
    EXPECT_EQ(rowTexts().size(), 10u);
    EXPECT_GT(roulette->historyScroll->Range(), 0);
    // Scrolled to the end first, so that the new win has to bring the list back to the top.
    roulette->historyScroll->ScrollTo(roulette->historyScroll->Range());

    roulette->Spin();
    TurnWheel();
    const auto slid = [](const Object& row) { return row.Require<Widget>().AnchoredPosition().x; };
    // Handles turn empty when their object is destroyed, which is how the loop sees that the
    // oldest row is gone.
    const Handle<Object> newest = roulette->historyItemContainer->Child(0);
    const Handle<Object> oldest = roulette->historyItemContainer->Child(9);
    rewards->Close();
    // Brought back to the top, the oldest row leaves to the right, and only then does the win come in from the
    // left, while the rows between stay in their places.
    float oldestOut = 0;
    std::vector<float> arrival;
    for (int frame = 0; frame < 40; ++frame) {
        Frame(0.05);
        Object& top = roulette->historyItemContainer->Child(0);
        // Until a new row is put in at index 0 there is nothing to check.
        if (&top == newest.Get()) continue;
        EXPECT_EQ(roulette->historyScroll->Offset(), 0);
        EXPECT_EQ(slid(*newest), 0);
        if (oldest) oldestOut = std::max(oldestOut, slid(*oldest));
        if (top.Active()) {
            // The win may show only after the oldest row has been destroyed.
            EXPECT_FALSE(oldest);
            arrival.push_back(slid(top));
        }
    }
    EXPECT_GT(oldestOut, 0);
    EXPECT_FALSE(oldest);
    ASSERT_GT(arrival.size(), 2u);
    EXPECT_LT(arrival.front(), 0);
    // Positions that rise from below zero to exactly 0 mean a slide in from the left without
    // stepping back.
    EXPECT_TRUE(std::ranges::is_sorted(arrival));
    EXPECT_EQ(arrival.back(), 0);
    // The ten wins held amounts 1 to 10; the new one pushes "+10" out.
    EXPECT_THAT(rowTexts(), ElementsAre("+700", "+1", "+2", "+3", "+4", "+5", "+6", "+7", "+8", "+9"));
    EXPECT_EQ(windowSize(), emptySize);

    // Folded, the list is not touched; unfolded, it shows the win of the meantime.
    Button& fold = roulette->Owner().Find("history-fold")->Require<Button>();
    fold.onClick.Raise();
    Run(1);
    EXPECT_FALSE(roulette->historyCollapse->isOn);
    EXPECT_EQ(roulette->Owner().Find("history-panel")->Require<Widget>().Size().y, 0);
    roulette->Spin();
    TurnWheel();
    ClaimPrize();
    // Still the row of the win before, as the folded list was not rebuilt; both read "+700", so
    // the full list below is what shows the difference.
    EXPECT_EQ(rowTexts().front(), "+700");
    fold.onClick.Raise();
    Run(1);
    EXPECT_THAT(rowTexts(), ElementsAre("+700", "+700", "+1", "+2", "+3", "+4", "+5", "+6", "+7", "+8"));
    EXPECT_EQ(windowSize(), emptySize);
}

TEST_F(RouletteTest, EachOpeningShufflesTheWheelAndMultipliesByTheStage) {
    Wheel({{"A", RouletteRewardType::Gold, Quality::Common, 100, 1, true},
           {"B", RouletteRewardType::Gold, Quality::Common, 200, 1, false},
           {"C", RouletteRewardType::Gem, Quality::Common, 300, 1, false},
           {"D", RouletteRewardType::Gem, Quality::Common, 400, 1, false},
           {"E", RouletteRewardType::Gold, Quality::Common, 500, 1, false},
           {"F", RouletteRewardType::Gold, Quality::Common, 600, 1, false},
           {"G", RouletteRewardType::Gem, Quality::Common, 700, 1, false},
           {"H", RouletteRewardType::Gem, Quality::Common, 800, 1, false}});
    std::set<std::string> orders;
    for (int opening = 0; opening < 4; ++opening) {
        OpenRoulette();
        std::string order;
        for (const Handle<RouletteItem>& slot : roulette->items) {
            order += slot->id;
            // Only A is multiplied, 100 * 7 = 700. The others follow their letter: D is the
            // fourth, so 400.
            EXPECT_EQ(slot->amountValue, slot->id == "A" ? 700 : (slot->id[0] - 'A' + 1) * 100) << slot->id;
        }
        orders.insert(order);
        roulette->Close();
        Run(1);
    }
    EXPECT_GT(orders.size(), 1u);
}

TEST_F(RouletteTest, TheWheelStopsWithThePaidPrizeUnderThePointerAndEveryAmountUpright) {
    Wheel({{"A", RouletteRewardType::Gold, Quality::Common, 100, 1, false},
           {"B", RouletteRewardType::Gold, Quality::Common, 200, 1, false},
           {"C", RouletteRewardType::Gem, Quality::Common, 3, 1, false},
           {"D", RouletteRewardType::Gem, Quality::Common, 4, 1, false},
           {"E", RouletteRewardType::Gold, Quality::Common, 500, 1, false},
           {"F", RouletteRewardType::Gold, Quality::Common, 600, 1, false},
           {"G", RouletteRewardType::Gem, Quality::Common, 7, 1, false},
           {"H", RouletteRewardType::Gem, Quality::Common, 8, 1, false}});
    // Enough for eight spins even without a win: one free and seven at 30, which is 210.
    state.balanceGems = 1000;
    OpenRoulette();
    std::set<std::string> won;
    for (int spin = 0; spin < 8; ++spin) {
        roulette->Spin();
        TurnWheel();
        // History is newest first, so the front entry is the prize just paid.
        const std::string paid = state.rouletteState.history.front().id;
        won.insert(paid);
        const Vec2 centre = roulette->spinWheelComponent->Owner().WorldPosition();
        for (const Handle<RouletteItem>& slot : roulette->items) {
            const Vec2 offset = slot->Owner().WorldPosition() - centre;
            // Straight up from the hub is the pointer.
            if (slot->id == paid) {
                EXPECT_NEAR(offset.x, 0, 0.001f) << paid;
                EXPECT_GT(offset.y, 0) << paid;
            }
            // An amount below the hub is turned round, and so is the one on the left, to read as the right one.
            const float side = 0.01f * offset.Length();
            // The margin of 1% of the distance treats a slot level with the hub as level despite
            // rounding in the rotation.
            const float turn = offset.y < -side || (offset.y <= side && offset.x < 0) ? 180 : 0;
            EXPECT_EQ(slot->amount->Owner().rotation, turn) << slot->id;
        }
        ClaimPrize();
    }
    // More than two winners in eight spins show that the stop is not tied to one slot.
    EXPECT_GT(won.size(), 2u);
}

TEST_F(RouletteTest, TheCountdownRunsInWholeSecondsUntilTheFreeSpinShowsWhileOpen) {
    state.rouletteState.nextFreeSpinTimeMillis = clock.Now() + 2'500;
    OpenRoulette();
    // 2500 ms reads as 2 seconds, as the rest is cut.
    EXPECT_EQ(Countdown(), "Free spin in 00:00:02");
    EXPECT_TRUE(roulette->gemPrice->Active());
    EXPECT_EQ(roulette->gemPriceView->Text(), "30");
    EXPECT_FALSE(roulette->freeText->Active());
    std::set<std::string> shown;
    for (int frame = 0; frame < 150; ++frame) {
        Frame();
        shown.insert(Countdown());
    }
    // The text for zero seconds is absent: the countdown gives way to the free spin instead. The
    // empty text sorts first.
    EXPECT_THAT(shown, ElementsAre("", "Free spin in 00:00:01", "Free spin in 00:00:02"));
    EXPECT_TRUE(roulette->freeText->Active());
    EXPECT_TRUE(roulette->freeSpinCountView->Owner().Active());
    EXPECT_FALSE(roulette->gemPrice->Active());
    roulette->Spin();
    EXPECT_EQ(state.balanceGems, 100);
    EXPECT_EQ(Countdown(), "Free spin in 01:00:00");
}

TEST_F(RouletteTest, TheFreeSpinReminderFollowsEachFreeSpinAndComesAgainAnIntervalAfterItShows) {
    // The free spin was due when the game loaded.
    const NotificationChannel* channel = engine.notifications.FindChannel("roulette_free_spin_channel_id");
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(channel->name, "Roulette free spin");
    EXPECT_EQ(channel->description, "Generic notifications");
    EXPECT_EQ(channel->importance, NotificationImportance::Default);
    EXPECT_EQ(channel->lockScreenVisibility, LockScreenVisibility::Private);
    ASSERT_NE(FreeSpinNotification(), nullptr);
    // With the free spin already due, the reminder is set one interval from now.
    EXPECT_EQ(FreeSpinNotification()->fireTime, clock.Now() + Interval);
    EXPECT_EQ(FreeSpinNotification()->title, "The wheel is ready");

    OpenRoulette();
    clock.Set(clock.Now() + 60'000);
    roulette->Spin();
    const std::int64_t due = state.rouletteState.nextFreeSpinTimeMillis;
    // The new free spin moves the reminder to its own due time, about a minute later than before.
    EXPECT_EQ(FreeSpinNotification()->fireTime, due);
    TurnWheel();
    ClaimPrize();
    roulette->Close();

    // At the due time the reminder is shown and the next is set an interval ahead, with no spin in
    // between.
    clock.Set(due);
    Frame();
    EXPECT_THAT(desktop.notifications, ElementsAre("The wheel is ready: Your free spin is waiting."));
    ASSERT_NE(FreeSpinNotification(), nullptr);
    EXPECT_EQ(FreeSpinNotification()->fireTime, clock.Now() + Interval);
}

TEST(SpinWheelTest, TheWinningSlotAlwaysStopsUnderThePointer) {
    TestEngine engine;
    Object& wheelObject = engine.Root().AddChild("wheel");
    for (int index = 0; index < 8; ++index) wheelObject.AddChild();
    auto& wheel = wheelObject.Add<SpinWheelComponent>();
    engine.Frame();
    struct Case {
        std::size_t slot;
        float sweep;
        float rotation;
        float startAngle;
    };
    // Each spin starts where the last one ended.
    for (const auto& [slot, sweep, rotation, startAngle] : {Case{3, 1665, -1665, 225}, Case{3, 1440, -1665, 225},
                                                            Case{0, 1575, -1800, 0}, Case{7, 1485, -1485, 45}}) {
        // A sweep is four full turns, 1440 degrees, plus the way left to the slot. From rest slot
        // 3 lies 360 - 3 * 45 = 225 degrees on, which makes 1665. A spin to the same slot adds no
        // way, and slot 0 from 225 needs 135 more, so 1575.
        wheel.childStopPosition = wheelObject.Child(slot);
        EXPECT_EQ(wheel.SweepTo(slot), sweep);
        int completions = 0;
        wheel.Spin([&completions] { ++completions; });
        // Refused while the wheel turns; had it been taken, completions would not be 1.
        wheel.Spin([&completions] { completions += 10; });
        EXPECT_EQ(wheel.status, TransitionStatus::InTransition);
        engine.Run(6);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(wheel.status, TransitionStatus::Idle);
        // The rotation is the negative of the old start angle plus the sweep, so it does not pile
        // up over the spins: -(225 + 1440) = -1665 again.
        EXPECT_FLOAT_EQ(wheelObject.rotation, rotation);
        EXPECT_FLOAT_EQ(wheel.StartAngle(), startAngle);
        // Slot k is drawn 45 degrees clockwise of slot k-1, so this is the top.
        EXPECT_FLOAT_EQ(std::fmod(rotation - 45.0f * static_cast<float>(slot), 360.0f), 0);
    }
}

}  // namespace
}  // namespace quellmor
