/*
 * Uses items that bank speedup time and checks how the bank drains while the clock runs and when
 * the time scale switches between 1 and 2. Load comes first in each test, and Run then moves time
 * by seconds while the bank counts milliseconds.
 */
#include <gmock/gmock.h>

#include "economy/speedup/GameplaySpeedupController.h"
#include "support/GameTest.h"

namespace quellmor {
namespace {

class SpeedupTest : public GameTest {
protected:
    SpeedupTest() {
        // Ring is listed twice on purpose: using one must bank both entries, 120000 ms in all.
        configuration.speedupConfiguration.items = {{"Potion", 600'000}, {"Ring", 60'000}, {"Ring", 60'000}};
        Root().Spawn(
            [this](Object& object) { speedup = &object.Add<GameplaySpeedupController>(state, configuration); });
    }

    std::int64_t Bank() const { return state.speedupState.totalTime; }
    float Scale() const { return engine.time.scale; }

    GameplaySpeedupController* speedup = nullptr;
};

TEST_F(SpeedupTest, AnHourglassDoublesThePaceFromTheNextClockStepUntilItsTimeIsSpent) {
    Load();
    EXPECT_TRUE(speedup->TryHandleItemUsed(*NewItem("Potion")));
    EXPECT_EQ(Bank(), 600'000);
    EXPECT_EQ(Scale(), 1);
    Run(1);
    EXPECT_EQ(Scale(), 2);
    // 599 seconds in all, one short of the bank. It drains at the pace of Run's seconds, not at
    // the doubled one.
    Run(598);
    EXPECT_EQ(Scale(), 2);
    Run(2);
    EXPECT_EQ(Bank(), 0);
    EXPECT_EQ(Scale(), 1);
}

TEST_F(SpeedupTest, EveryEntryOfAnIdCountsAndOtherItemsAreLeftAlone) {
    Load();
    EXPECT_FALSE(speedup->TryHandleItemUsed(*NewItem("Sword")));
    EXPECT_EQ(Bank(), 0);
    EXPECT_TRUE(speedup->TryHandleItemUsed(*NewItem("Ring")));
    EXPECT_EQ(Bank(), 120'000);
    // A second one while it runs adds its time, and draining goes on from now.
    Run(10);
    EXPECT_TRUE(speedup->TryHandleItemUsed(*NewItem("Ring")));
    EXPECT_EQ(Bank(), 230'000);
}

TEST_F(SpeedupTest, NeitherTheClosedGameNorASuspensionDrainsTheBank) {
    state.speedupState = {.totalTime = 300'000, .lastUpdateTime = clock.Now() - 3'600'000};
    Load();
    Run(2);
    EXPECT_EQ(Scale(), 2);
    EXPECT_EQ(Bank(), 298'000);

    speedup->Suspend();
    EXPECT_EQ(Scale(), 1);
    Run(180);
    EXPECT_EQ(Bank(), 298'000);
    speedup->TryEnableGameplaySpeedup();
    // Draining goes by whole seconds: 1.5 seconds take 1000 ms.
    Run(1.5);
    EXPECT_EQ(Bank(), 297'000);
}

}  // namespace
}  // namespace quellmor
