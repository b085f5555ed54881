/*
 * Checks how time away becomes offline rewards, first in the calculator by itself and then through
 * the popup that pays them. The calculator reads the last update time and the carried seconds from
 * the game state and writes the seconds it counted back there. They stay stored when an
 * advertisement fails, and a claim clears them. FakeAds holds a request open until Finish is
 * called, so the tests can act while an advertisement is still running.
 */
#include "economy/offline/FakeAds.h"
#include "economy/offline/OfflineRewardScreen.h"
#include "economy/offline/OfflineRewardsCalculator.h"
#include "presentation/ScreenTest.h"
#include "support/OwnContent.h"

namespace quellmor {
namespace {

// Clock values here are in milliseconds, while the configured range and the carried time are in
// seconds.
constexpr std::int64_t Hour = 3'600'000;

TEST(OfflineRewardsCalculatorTest, TurnsTheTimeAwayAndTheCarriedSecondsIntoCappedCounts) {
    struct Case {
        const char* name;
        std::int64_t awayMillis;
        float carriedSec;
        int stage;
        float expectedTimeSec;
        int expectedGold;
        float expectedStoredSec;
    };
    // min 60 s, cap 8 h; 100 gold an hour, and 10 chests an hour times the stage.
    for (const Case& c : {
             // In the second case 7200 s away plus 1800 s carried make 9000 s, or 2.5 hours, and
             // so 250 gold. In the fourth the negative absence counts as zero and the carried 5000
             // s remain: 5000 / 3600 * 100 is 138.9, which rounds to 139.
             Case{"too short is neither shown nor carried", 30'000, 0, 1, 0, 0, 0},
             Case{"carried seconds add to the absence", 2 * Hour, 1800, 1, 9000, 250, 9000},
             Case{"a week away stops at the cap", 7 * 24 * Hour, 0, 1, 28800, 800, 28800},
             Case{"a clock set back keeps what was carried", -5 * Hour, 5000, 1, 5000, 139, 5000},
             Case{"a clock set back with nothing carried gives nothing", -5 * Hour, 0, 1, 0, 0, 0},
             Case{"the stage multiplies its row", Hour, 0, 12, 3600, 100, 3600},
             Case{"a count past 32 bits holds at the largest", Hour, 0, 1'000'000'000, 3600, 100, 3600},
         }) {
        SCOPED_TRACE(c.name);
        TestGame game;
        game.configuration.offlineTimeRangeSec = {60, 28800};
        game.configuration.offlineRewards = {{LootType::GoldBox, 100, false}, {LootType::Equipment, 10, true}};
        game.state.stage = c.stage;
        game.state.offlineRewardsTimeSec = c.carriedSec;
        const std::int64_t now = ManualClock::DefaultStart;
        game.state.updateTime = now - c.awayMillis;

        const OfflineRewards rewards = OfflineRewardsCalculator(game.Rules()).Calculate(now);
        EXPECT_FLOAT_EQ(rewards.timeSec, c.expectedTimeSec);
        EXPECT_FLOAT_EQ(game.state.offlineRewardsTimeSec, c.expectedStoredSec);
        // at() throws on a missing key, so a case without rewards has to stop before the lookups
        // below.
        if (c.expectedTimeSec == 0) {
            EXPECT_TRUE(rewards.itemsCountMap.empty());
            continue;
        }
        EXPECT_EQ(rewards.itemsCountMap.at(LootType::GoldBox), c.expectedGold);
        const float hours = c.expectedTimeSec / 3600;
        // The product is rounded before it is capped. With stage 1,000,000,000 one hour gives
        // 10,000,000,000, which is held at 2,147,483,647. The comparison is made in double because
        // a float cannot hold that limit exactly.
        EXPECT_DOUBLE_EQ(rewards.itemsCountMap.at(LootType::Equipment),
                         std::min<double>(std::nearbyint(hours * 10 * static_cast<float>(c.stage)), INT32_MAX));
    }
}

TEST(OfflineRewardsCalculatorTest, AFullCapOfTheGamesOwnRowsDropsAHandfulOfLoot) {
    const GameConfiguration& configuration = OwnContent().configuration;
    EXPECT_LT(configuration.offlineTimeRangeSec.max, 24 * 3600);
    TestGame game;
    game.configuration.offlineTimeRangeSec = configuration.offlineTimeRangeSec;
    game.configuration.offlineRewards = configuration.offlineRewards;
    game.state.stage = 50;
    // A week is longer than the cap, which was just checked to be under a day, so the whole cap is
    // paid.
    game.state.updateTime = ManualClock::DefaultStart - 7 * 24 * Hour;
    int dropped = 0;
    for (const auto& [type, count] :
         OfflineRewardsCalculator(game.Rules()).Calculate(ManualClock::DefaultStart).itemsCountMap) {
        if (type != LootType::GoldBox && type != LootType::Exp) dropped += count;
    }
    EXPECT_GT(dropped, 0);
    EXPECT_LE(dropped, 12);
}

TEST(OfflineRewardsTimeTest, ReadsAsHoursAndMinutesOrMinutesAlone) {
    EXPECT_EQ(OfflineRewardController::FormatOfflineTime(3600), "01h00m");
    EXPECT_EQ(OfflineRewardController::FormatOfflineTime(3599.4f), "59m");
    EXPECT_EQ(OfflineRewardController::FormatOfflineTime(7500), "02h05m");
    EXPECT_EQ(OfflineRewardController::FormatOfflineTime(0), "00m");
}

class OfflineRewardPopupTest : public ScreenTest {
protected:
    // Opens the popup two hours after the last update, which is worth 200 gold and 100 experience.
    // The settings and the state are filled in before the screen is spawned, as the reward is
    // worked out from them. Without ads the pointer stays null.
    void Open(bool premium = false, bool withAds = true) {
        configuration.offlineTimeRangeSec = {60, 28800};
        configuration.offlineRewards = {{LootType::GoldBox, 100, false}, {LootType::Exp, 50, false}};
        state.updateTime = Now() - 2 * Hour;
        if (premium) state.premium.endTimeMillis = Now() + Hour;
        Root().Spawn([this, withAds](Object& object) {
            if (withAds) ads = &object.Add<FakeAds>();
            popup = &AddOfflineRewardScreen(object);
            if (withAds) popup->adsController = *ads;
        });
        // The buttons stay off until the count has run.
        Run(1);
        gold = state.balanceGold;
    }
    std::int64_t Now() const { return clock.Now(); }
    std::int64_t Gained() const { return state.balanceGold - gold; }
    bool Shows(std::string_view name) const { return !Seen(name).empty(); }

    FakeAds* ads = nullptr;
    OfflineRewardController* popup = nullptr;
    std::int64_t gold = 0;
};

TEST_F(OfflineRewardPopupTest, ClaimsOnlyOnceTheCountHasRunAndNeverPaysTwice) {
    Open();
    EXPECT_FALSE(popup->claimButtons[0]->Interactable());
    // One second in, the count is still running, so the tap must pay nothing.
    Tap("offline/claim");
    EXPECT_EQ(Gained(), 0);
    Run(2);
    EXPECT_THAT(Texts("offline/gold/amount"), ElementsAre("200"));
    EXPECT_THAT(Texts("offline/time"), ElementsAre("Time away: 02h00m"));

    Tap("offline/claim");
    // A second tap as the popup closes, and a late call from elsewhere, find the result spent.
    popup->Claim();
    popup->DoubleClaim();
    Run(1);
    EXPECT_EQ(Gained(), 200);
    EXPECT_EQ(state.experience, 100);
    // The claim clears the stored seconds; otherwise the next calculation would add these two
    // hours again.
    EXPECT_EQ(state.offlineRewardsTimeSec, 0);
    EXPECT_EQ(ads->requests, 0);
    EXPECT_FALSE(Shows("offline"));
}

TEST_F(OfflineRewardPopupTest, TheAdvertisementDoublesOnceAndAPlainClaimMeanwhileIsIgnored) {
    Open();
    Run(2);
    Tap("offline/double");
    Tap("offline/double");
    Tap("offline/claim");
    EXPECT_EQ(ads->requests, 1);
    EXPECT_EQ(Gained(), 0);

    ads->Finish(true);
    Run(1);
    EXPECT_EQ(Gained(), 400);
    EXPECT_EQ(state.experience, 200);
    EXPECT_FALSE(Shows("offline"));
}

TEST_F(OfflineRewardPopupTest, AFailedAdvertisementGrantsNothingAndLeavesTheClaimsOpen) {
    Open();
    Run(2);
    Tap("offline/double");
    ads->Finish(false);
    Frame();
    EXPECT_EQ(Gained(), 0);
    // The 7200 s stay stored, so the reward is still there for the plain claim below.
    EXPECT_FLOAT_EQ(state.offlineRewardsTimeSec, 7200);
    Tap("offline/claim");
    Run(1);
    EXPECT_EQ(Gained(), 200);
}

TEST_F(OfflineRewardPopupTest, PremiumShowsOnlyItsOwnClaimAndDoublesWithoutAnAdvertisement) {
    Open(true);
    Run(2);
    EXPECT_FALSE(Shows("offline/claim"));
    EXPECT_FALSE(Shows("offline/double"));
    Tap("offline/premium");
    // The second tap must find the reward spent: 400 is one doubled claim, and two would give 800.
    Tap("offline/premium");
    Run(1);
    EXPECT_EQ(Gained(), 400);
    EXPECT_EQ(ads->requests, 0);
}

TEST_F(OfflineRewardPopupTest, WithoutAnAdvertisingServiceNoDoubleIsOffered) {
    Open(false, false);
    Run(2);
    EXPECT_TRUE(Shows("offline/claim"));
    EXPECT_FALSE(Shows("offline/double"));
}

}  // namespace
}  // namespace quellmor
