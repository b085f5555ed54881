/*
 * Checks the short-lived texts over the stage and the countdown display. Notices are sent either
 * straight to the controller or through the rules, then the tests read which widgets are on
 * screen, and step time to see them go and their objects reused or removed. The countdown tests
 * are about its callback, which has to come once whether the time runs out or it is stopped early.
 */
#include "presentation/ScreenTest.h"
#include "presentation/notifications/CountdownScreen.h"
#include "presentation/notifications/NotificationController.h"

namespace quellmor {
namespace {

class NotificationTest : public ScreenTest {
protected:
    NotificationController& notices = NotificationController::Instance(GetScene());
};

TEST_F(NotificationTest, EachKindOfHitShowsItsOneText) {
    const struct {
        HitNotice hit;
        std::string shown;
    } cases[] = {
        {{.damage = 0.4f}, "damage: -1"},
        {{.damage = 999.9f}, "damage: -999"},
        {{.damage = 1234.9f, .isBlocked = true}, "blocked: -1.23K"},
        {{.damage = 50, .isCrit = true, .isBlocked = true}, "critical: CRITICAL -50"},
        {{.damage = 50, .isHit = false, .isCrit = true}, "missed: Miss"},
    };
    for (const auto& [hit, expected] : cases) {
        notices.OnHitResult(hit);
        Frame();
        std::vector<std::string> shown;
        // Gathers the texts of all four kinds, so a hit that showed up under two of them would
        // fail the comparison.
        for (const std::string kind : {"damage", "blocked", "critical", "missed"}) {
            for (const std::string& text : Texts(kind)) shown.push_back(fmt::format("{}: {}", kind, text));
        }
        EXPECT_THAT(shown, ElementsAre(expected));
        // Lets the text run out, so that the next case starts from an empty stage.
        Run(1.5);
    }
    EXPECT_EQ(notices.damageNotificationPool->Owner().ChildCount(), 1u) << "the second hit reuses the first's text";
}

TEST_F(NotificationTest, AHitAtTheEdgeOfTheStageIsReadWhole) {
    for (const float x : {-2.5f, 2.5f}) notices.PublishCrit("999.99K", {x, 0});
    Run(0.5);
    const std::vector<SeenWidget> texts = Seen("critical");
    ASSERT_EQ(texts.size(), 2u);
    // Texts come in the order they were published, so the first is the one at the left edge.
    EXPECT_GT(texts[0].rect.min.x, 0);
    EXPECT_LT(texts[1].rect.max.x, Viewport::DesignSize.x);
}

TEST_F(NotificationTest, ExperienceShowsAtTheKillerForMonstersAndBosses) {
    using enum PlayerType;
    // Only the first two show. Kills marked Player or PersonalBoss give no text, and neither does
    // a mob worth 0.
    for (const KillNotice& kill :
         {KillNotice{{2, 1}, Mob, 1.5f}, {{}, Boss, 2}, {{}, Player, 3}, {{}, PersonalBoss, 4}, {{}, Mob, 0}}) {
        notices.OnKillResult(kill);
    }
    Run(0.1);
    EXPECT_THAT(Texts("kill-exp"), ElementsAre("+1.5xp", "+2xp"));
    EXPECT_EQ(notices.expNotificationPool->Owner().Child(0).WorldPosition(), (Vec2{2, 1}));
}

// In full below a million, short from there on.
TEST_F(NotificationTest, AwardsAreWrittenInFullUpToAMillionAndLeaveNothingBehind) {
    Rules().AwardGold(5'000'000'000, true, true, false);
    Rules().AwardGems(999'999, true, true, false);
    Rules().AwardExp(0, false);
    Rules().AwardExp(3, false);
    Rules().AwardArenaCoins(4, true, true, false);
    Rules().AwardEmblemPoints(5, true, true, false);
    Frame();
    // The first pair is written with its type because the bare braces after it give nothing to
    // deduce one from.
    for (const auto& [kind, text] : {std::pair{"gold", "+5B"},
                                     {"gems", "+999999"},
                                     {"exp", "exp +3"},
                                     {"arena-coins", "+4"},
                                     {"emblems", "+5"}}) {
        EXPECT_THAT(Texts(std::string("notice/") + kind), ElementsAre(text));
    }
    Run(2);
    // The gold text is removed from its parent when done, while the arena coin text goes back to
    // its pool as a free one.
    EXPECT_EQ(notices.goldAwardTemplate.parent->ChildCount(), 0u);
    EXPECT_EQ(notices.arenaCoinsNotificationsPool->FreeCount(), 1);
}

TEST_F(NotificationTest, ABurstOfMessagesStaysReadableAlsoAtDoubleSpeed) {
    engine.time.scale = 2;
    for (int i = 0; i < 9; ++i)
        Rules().PublishError(
            fmt::format("{}: ваш герой сражается, пока вас нет, и копит золото для новых подвигов", i));
    Run(3);
    const std::vector<SeenWidget> toasts = Seen("notice/error");
    // Of nine messages four are left, the newest last.
    ASSERT_EQ(toasts.size(), 4u);
    EXPECT_TRUE(toasts.back().text.starts_with("8"));
    for (std::size_t i = 1; i < toasts.size(); ++i) {
        EXPECT_FALSE(toasts[i].truncated);
        EXPECT_TRUE(toasts[i].rect.Intersection(toasts[i - 1].rect).Empty());
        // A tap on a toast must reach the field beneath it, so toasts may not catch input.
        EXPECT_EQ(InputRouter::Of(GetScene()).WidgetAt(toasts[i].rect.Centre())->id, "field");
    }
}

class CountdownTest : public ScreenTest {
protected:
    // The member is declared further down but is already initialised here, since members are set
    // up before the constructor's body runs.
    CountdownTest() { Show(ui::Countdown(countdown, "countdown", "icons/hourglass")); }

    RadialFillNotificationController& countdown = Spawn<RadialFillNotificationController>();
    std::string calls;
};

TEST_F(CountdownTest, CallsBackOnceAtTheEndOrWhenStopped) {
    countdown.TryEnable([&] { calls += "a"; }, 2);
    Run(1);
    // Refused while the first countdown runs: neither its callback nor its shorter time is taken,
    // and the ring stands at half of the 2 seconds.
    countdown.TryEnable([&] { calls += "ignored"; }, 0.1f);
    EXPECT_NEAR(countdown.fillAmount->fillAmount, 0.5f, 0.01f);
    Run(0.9);
    EXPECT_EQ(calls, "");
    Run(0.5);
    EXPECT_EQ(calls, "a");
    EXPECT_FALSE(countdown.root->Active());

    countdown.TryEnable([&] { calls += "b"; }, 2);
    Run(1);
    // Stopping early calls back at once and hides the display, and the time left over must not
    // call a second time.
    countdown.TryDisable();
    EXPECT_EQ(calls, "ab");
    EXPECT_THAT(Seen("countdown"), IsEmpty());
    Run(2);
    EXPECT_EQ(calls, "ab");
}

TEST_F(CountdownTest, TheShrinkLeavesANewerCountdownAlone) {
    // The new countdown starts inside the callback of the old one, just as the old one is about to
    // shrink away.
    countdown.TryEnable([&] { countdown.TryEnable([&] { calls += "second"; }, 1); }, 1);
    Run(1.9);
    EXPECT_EQ(calls, "");
    // The second countdown has 0.1 seconds to go. A shrink left over from the first would have
    // made the display smaller by now.
    EXPECT_EQ(countdown.root->scale, Vec2::All(1));
    Run(0.3);
    EXPECT_EQ(calls, "second");
}

}  // namespace
}  // namespace quellmor
