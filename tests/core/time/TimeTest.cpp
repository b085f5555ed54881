/*
 * Checks the game's clocks and how times are written. The daily reset and the one-second tick
 * follow real time and the UTC date, while TimerSystem counts scaled game time. The fixture notes
 * resets and ticks as letters in one string, so a comparison covers their number and their order.
 * The text tests fix rounding, units and the start of the local day.
 */
#include <gmock/gmock.h>

#include "core/time/GameResetHandler.h"
#include "core/time/GameTimeController.h"
#include "core/time/TimeText.h"
#include "core/time/TimerSystem.h"
#include "support/GameTest.h"

namespace quellmor {
namespace {

using namespace Utils;

class GameClockTest : public GameTest {
protected:
    GameClockTest() {
        GameResetEventListener::Instance(GetScene()).onGameReset.Add(Root(), [this] { heard += 'R'; });
        GameTimeController::Instance(GetScene()).onTimeChanged.Add(Root(), [this] { heard += 't'; });
    }
    std::string heard;
};

TEST_F(GameClockTest, TicksEachRealSecondFromTheLoadAndANewPlayerIsNotReset) {
    engine.time.scale = 2;
    // Two seconds before the load must leave no tick.
    Run(2);
    Load(PlayerClass::Archer);
    Run(2);
    // One tick comes with the load and two with the seconds after it; at doubled game time there
    // would be more.
    EXPECT_EQ(heard, "ttt");
    EXPECT_EQ(state.date, "2026-01-05");
    // The new player's date was filled in without a reset, and it still has to be saved.
    EXPECT_TRUE(Rules().SavePending());
}

TEST_F(GameClockTest, AnyChangeOfTheUtcDayResetsOnceBeforeTheTick) {
    state.date = "2025-12-01";
    state.stageRespawnAdsCount = 3;
    state.arenaRankScore = 40;
    Load();
    EXPECT_EQ(state.stageRespawnAdsCount + state.arenaRankScore, 0);

    // Moves local time but not UTC, so the next second brings a tick without a reset.
    clock.localOffset = 13 * HourMillis;
    Run(1);
    // Setting the clock back a day is a change of date too, so a second reset follows and the
    // stored date moves back.
    clock.Advance(-24 * 3600);
    Run(2);
    EXPECT_EQ(heard, "RttRtt");
    EXPECT_EQ(state.date, "2026-01-04");
}

TEST_F(GameClockTest, AHiddenHandlerIsSkippedAndABrokenOneStopsNothing) {
    struct Broken : Component, GameResetHandler {
        void OnGameReset() override { throw std::runtime_error("broken"); }
    };
    Root().Add<Broken>();
    Spawn<Broken>().Owner().SetActive(false);
    state.date = "2026-01-04";
    Load();
    Run(1);
    EXPECT_EQ(heard, "Rtt");
    // One error for two broken handlers shows that the hidden one was not called, and the R shows
    // that the other did not stop the reset.
    EXPECT_EQ(TakeErrors().size(), 1);
}

TEST(TimerSystem, CountsGameTimeOnceForEachTimerUntilItIsRemovedOrDestroyed) {
    TestGame game;
    auto& timers = TimerSystem::Instance(game.GetScene());
    auto& down = game.Spawn<TimerEntity>();
    auto& up = game.Spawn<TimerEntity>();
    down.mode = TimerEntity::Mode::Decrement;
    down.SetValue(0.4f);
    down.onValueChanged.Add(down, [&](float left) {
        // Removing both timers from inside a callback changes the list while the system is going
        // through it.
        if (left > 0) return;
        timers.Remove(down);
        timers.Remove(up);
    });
    // Adding the same timer twice must not make it count twice.
    for (TimerEntity* timer : {&down, &up, &down}) timers.Add(*timer);

    game.engine.time.scale = 2;
    // Each frame is 0.125 * 2 = 0.25 of game time. The first timer goes from 0.4 to 0.15 to -0.1
    // and then removes both; the other has reached 0.5 and gains nothing from the last two frames.
    for (int frame = 0; frame < 4; ++frame) game.Frame(0.125);
    EXPECT_FLOAT_EQ(down.Value(), -0.1f);
    EXPECT_EQ(up.Value(), 0.5f);

    timers.Add(up);
    // Destroyed while still registered: the following frames must not reach for it.
    up.Owner().Destroy();
    game.Run(0.1);
}

TEST(TimeText, WritesMomentsInUtc) {
    EXPECT_EQ(DayString(DayMillis - 1), "1970-01-01");
    EXPECT_EQ(DayString(DayMillis), "1970-01-02");
    // The 999 milliseconds are cut off, not rounded up to the next second.
    EXPECT_EQ(FormatTime(1'709'211'909'999, "dd/MM/yy HH:mm:ss"), "29/02/24 13:05:09");
    EXPECT_EQ(FormatTime(HourMillis + 9400, "mm:ss"), "00:09");
    // Times before 1970 round down, so -1 falls in the last minute of 1969.
    EXPECT_EQ(FormatTime(-1, "yyyy HH:mm"), "1969 23:59");
}

TEST(TimeText, WritesDurations) {
    // The first two columns show the largest unit alone, with and without a leading zero. The
    // third lists each unit that is not zero but has no days: 45 days and an hour are 45 * 24 + 1
    // = 1081h.
    const struct {
        std::int64_t seconds;
        const char *days, *pretty, *hours;
    } cases[] = {{0, "00s", "0s", ""},         {59, "59s", "59s", "59s"},
                 {60, "01m", "1m", "1m"},      {3600, "01h", "1h", "1h"},
                 {3605, "01h", "1h", "1h 5s"}, {3723, "01h", "1h", "1h 2m 3s"},
                 {86400, "01d", "1d", "24h"},  {45 * 86400 + 3600, "45d", "45d", "1081h"}};
    for (const auto& [seconds, days, pretty, hours] : cases) {
        EXPECT_EQ(FormatDays(seconds * Millis), days);
        EXPECT_EQ(FormatDaysPretty(static_cast<int>(seconds)), pretty);
        EXPECT_EQ(GetTotalHoursFormat(seconds * Millis), hours);
    }
    EXPECT_EQ(GetTotalHoursFormat(-500), "");
}

TEST(TimeText, TheLocalDayBeginsAtLocalMidnight) {
    ManualClock noon;
    // The result is the time since local midnight as a negative number. From noon UTC, an offset
    // of 13 hours gives 25:00, one hour into the next day.
    for (const auto& [offset, elapsed] : {std::pair{0, 12}, {6, 18}, {13, 1}, {-13, 23}}) {
        noon.localOffset = offset * HourMillis;
        EXPECT_EQ(RealtimeTillMidnight(noon), -elapsed * HourMillis);
    }

    // With the clocks put forward at two, noon UTC reads 13:00, but only 12 hours have passed
    // since midnight. The offset in force at midnight has to be used, not the present one.
    struct PutForwardAtTwo : Clock {
        std::int64_t Now() const override { return DayMillis + 12 * HourMillis; }
        std::int64_t LocalOffset(std::int64_t time) const override {
            return time < DayMillis + 2 * HourMillis ? 0 : HourMillis;
        }
    };
    EXPECT_EQ(RealtimeTillMidnight(PutForwardAtTwo()), -12 * HourMillis);
}

}  // namespace
}  // namespace quellmor
