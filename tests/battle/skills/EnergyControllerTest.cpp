/*
 * Checks the energy controller of a single fighter, built by hand without a battle. The controller
 * changes the energy in the fighter's own stats, so the tests set values there, call the
 * controller, and compare both the stats and the events it raised.
 */
#include <gmock/gmock.h>

#include "battle/skills/EnergyController.h"
#include "support/GameTest.h"

namespace quellmor {
namespace {

class EnergyTest : public GameTest {
protected:
    EnergyTest() {
        auto& fighter = Spawn<BaseCharacter>();
        energy = fighter.Owner().Add<EnergyController>();
        // The controller works on whichever fighter it is given here, and Stats() reads through
        // the same handle.
        energy->baseCharacter = fighter;
        energy->onEnergyChanged.Add(Root(), [this](float value) { told.push_back(value); });
        energy->onEnergyConsumeFailed.Add(Root(), [this] { ++refused; });
    }

    CharacterStats& Stats() const { return energy->baseCharacter->stats; }

    Handle<EnergyController> energy;
    std::vector<float> told;
    int refused = 0;
};

TEST_F(EnergyTest, EnergyStopsAtTheTopAndEachChangeIsTold) {
    Stats().energy = 90;
    // 90 + 30 stops at 100, and the listener hears 100, not 120.
    energy->AddEnergy(30);
    EXPECT_TRUE(energy->TryConsumeEnergy(40));
    EXPECT_EQ(Stats().energy, 60);
    EXPECT_THAT(told, testing::ElementsAre(100, 60));
}

TEST_F(EnergyTest, WhatCannotBePaidIsRefusedAndToldOnlyWhileTheFighterLives) {
    Stats().energy = 20;
    EXPECT_FALSE(energy->TryConsumeEnergy(25));
    EXPECT_EQ(refused, 1);

    Stats().status = AliveStatus::Dead;
    EXPECT_TRUE(energy->TryConsumeEnergy(0)) << "nothing owed is paid even by the fallen";
    // The fallen fighter has 20 and could pay 5, but is turned down without the refusal event, so
    // the count stays at 1.
    EXPECT_FALSE(energy->TryConsumeEnergy(5));
    energy->AddEnergy(10);
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(Stats().energy, 20);
    // Neither a refusal nor a payment of 0 counts as a change.
    EXPECT_TRUE(told.empty());
}

}  // namespace
}  // namespace quellmor
