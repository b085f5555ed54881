/*
 * Checks how kills turn into experience and levels, and how the header and the level-up banner
 * show them. A kill is handed to the header, which adds the experience to the shared state,
 * compares it with the threshold and, on a new level, raises its static event before its dynamic
 * one. The banner listens to the same header and runs its own countdown.
 */
#include "battle/combat/HitResult.h"
#include "battle/fighters/BaseCharacter.h"
#include "presentation/ScreenTest.h"
#include "progression/level/LevelScreen.h"

namespace quellmor {
namespace {

class LevelTest : public ScreenTest {
protected:
    // Both listeners write into one list, so a test can check the order of the two events and not
    // just their number. The closing run matters for the tests that read SavePending: a save left
    // over from the start would look like one asked for by a kill.
    LevelTest() {
        configuration.classStats = {{PlayerClass::Warrior, {{StatType::Attack, 2}, {StatType::Health, 25}}}};
        configuration.autoCloseTimeOnLevelUpSec = 5;
        configuration.stats = {StatType::Attack, StatType::Defense, StatType::Health};
        header = Show(ui::UserInfo()).Require<UserInfoController>();
        header->onLevelUpStatic.Add(Root(), [this] { raised.push_back("static"); });
        header->onLevelUpDynamic.Add(Root(), [this] { raised.push_back("dynamic"); });
        // The start asked for a save of its own; let it go out.
        Run(Rules().saveStateIntervalSec + 0.1);
    }

    BaseCharacter& Fighter(PlayerType type) {
        auto& fighter = Root().AddChild().Add<BaseCharacter>();
        fighter.stats.playerType = type;
        return fighter;
    }

    void Kill(float exp) { header->OnKillResult({.exp = exp, .attacker = hero, .defender = monster}); }

    // Members are initialised before the constructor's body runs, so both fighters exist by the
    // time the header is shown.
    BaseCharacter& hero = Fighter(PlayerType::Player);
    BaseCharacter& monster = Fighter(PlayerType::Mob);
    Handle<UserInfoController> header;
    std::vector<std::string> raised;
};

TEST_F(LevelTest, OnlyTheHerosKillsCount) {
    // The roles are swapped. The 500 points would be more than enough for the first threshold of
    // 100 if they counted.
    header->OnKillResult({.exp = 500, .attacker = monster, .defender = hero});
    EXPECT_EQ(state.experience, 0);
    EXPECT_EQ(state.playerLevel, 1);
    EXPECT_FALSE(Rules().SavePending());
}

TEST_F(LevelTest, AKillThatReachesTheThresholdRaisesOneLevelAndAsksForOneSave) {
    Kill(40);
    // Experience alone doesn't ask for a save; the new level does.
    EXPECT_FALSE(Rules().SavePending());
    Kill(60);
    EXPECT_EQ(state.playerLevel, 2);
    // The kills add up to 40 + 60 = 100, exactly the threshold. Reaching it is enough, and it is
    // subtracted from the experience.
    EXPECT_EQ(state.experience, 0);
    EXPECT_EQ(state.nextPlayerLevelExp, 200);
    EXPECT_TRUE(Rules().SavePending());
    EXPECT_THAT(raised, ElementsAre("static", "dynamic"));
    EXPECT_THAT(mixer.Sounding(), testing::Contains("LevelUp"));
    EXPECT_NE(hero.Owner().Find("level up"), nullptr);
}

TEST_F(LevelTest, ASurplusWaitsForTheNextKillToRaiseTheLevelAgain) {
    state.nextPlayerLevelExp = 300;
    state.experience = 290;
    Kill(700);
    EXPECT_EQ(state.playerLevel, 2);
    // One kill raises one level at most: 290 + 700 - 300 = 690 is kept, although it already
    // exceeds the next threshold of 200.
    EXPECT_EQ(state.experience, 690);
    // A kill worth nothing still runs the check, so the surplus pays for the next level: 690 - 200
    // = 490.
    Kill(0);
    EXPECT_EQ(state.playerLevel, 3);
    EXPECT_EQ(state.experience, 490);
    EXPECT_THAT(raised, ElementsAre("static", "dynamic", "static", "dynamic"));
}

TEST_F(LevelTest, ExperienceFromElsewhereWaitsForAKill) {
    Rules().AwardExp(500, false);
    EXPECT_EQ(state.playerLevel, 1);
    // The awarded 500 lie unused until this kill compares them with the threshold: 500 - 100 = 400
    // remain.
    Kill(0);
    EXPECT_EQ(state.playerLevel, 2);
    EXPECT_EQ(state.experience, 400);
}

TEST_F(LevelTest, TheHeaderShowsTheFiguresOrTheShareOfTheLevel) {
    Kill(25);
    Run(1);
    EXPECT_THAT(Texts("hero/experience"), ElementsAre("25/100"));
    EXPECT_FLOAT_EQ(header->experienceFillAmount->fillAmount, 0.25f);
    // A tap switches between figures and percentage; the second tap below switches back.
    Tap("hero");
    EXPECT_THAT(Texts("hero/experience"), ElementsAre("25%"));
    Tap("hero");
    Kill(75);
    Run(1);
    EXPECT_THAT(Texts("hero/level"), ElementsAre("2"));
    EXPECT_THAT(Texts("hero/experience"), ElementsAre("0/200"));
}

TEST_F(LevelTest, ANewLevelWhileTheBannerShowsRestartsItsCountdown) {
    LevelUpController& banner = AddLevelUpBanner(Root(), *header);
    Frame();
    int completed = 0;
    Kill(100);
    Run(2.5);
    // Half of the 5 seconds are gone, and the remaining 2.5 are shown rounded up.
    EXPECT_THAT(Texts("level-up/continue"), ElementsAre("Tap to continue · 03"));
    banner.PlayLevelUp([&] { ++completed; });
    // Fills the threshold of 200 and raises level 3 while the banner is still up, so the countdown
    // goes back to 5.
    Kill(200);
    Run(0.1);
    EXPECT_THAT(Texts("level-up/level"), ElementsAre("3"));
    EXPECT_THAT(Texts("level-up/continue"), ElementsAre("Tap to continue · 05"));
    EXPECT_THAT(Texts("level-up/gains/Attack/value"), ElementsAre("2"));

    // This is 4.6 seconds after the restart, and the banner still stands. One more second takes it
    // past 5.
    Run(4.5);
    EXPECT_TRUE(banner.Showing());
    Run(1);
    EXPECT_FALSE(banner.Showing());
    EXPECT_EQ(completed, 0) << "the level-up that followed replaced the completion";
}

TEST_F(LevelTest, ATapClosesTheBannerAndRunsItsCompletionOnce) {
    LevelUpController& banner = AddLevelUpBanner(Root(), *header);
    Frame();
    int completed = 0;
    banner.PlayLevelUp([&] { ++completed; });
    Run(0.6);
    Tap("level-up");
    Run(0.5);
    EXPECT_FALSE(banner.Showing());
    // The closing event is sent once more by hand; the completion must already be spent.
    banner.OnAnimationEvent("Disabled");
    EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace quellmor
