/*
 * Checks how the skill runner chooses what to play next: taps first, in their order, then
 * automatic use when the player has switched it on. Hero() sets up one fighter and hooks the
 * runner's two events, so the tests read the started and reset lists instead of looking inside the
 * runner. Around that choice they cover paying energy, cooling down, and dropping a tap that
 * cannot be played.
 */
#include "battle/BattleFixture.h"

namespace quellmor {
namespace {

using testing::ElementsAre;

/// A hero next to one monster, left to its skills, with every use and reset written down.
class SkillRunnerTest : public BattleFixture {
protected:
    // Energy is filled to 100, so a skill is refused for want of energy only where a test lowers
    // it.
    PlayerAI& Hero(PlayerClass playerClass = PlayerClass::Warrior) {
        SpawnMonster({0, 0});
        PlayerAI& hero = SpawnHero(playerClass);
        SkillsOnly(hero);
        hero.stats.energy = 100;
        AutoSkillAction& runner = *hero.autoSkillAction;
        runner.onSkillActivated.Add(Root(), [this](const SkillDefinition& skill) { started.push_back(skill.id); });
        runner.onSkillReset.Add(Root(), [this](const SkillDefinition& skill) { reset.push_back(skill.id); });
        return hero;
    }

    // Set this to have the runner choose skills by itself; tests that leave it alone rely on
    // automatic use being off.
    void AutoUse(bool on) { state.settings.autoUseSkills = on; }

    std::vector<std::string> started;
    std::vector<std::string> reset;
};

// The heroes come straight from SpawnHero, as nothing is played here and the event lists are not
// needed.
TEST_F(SkillRunnerTest, EachClassFiresItsOwnSkill) {
    const std::pair<PlayerClass, const char*> classes[] = {{PlayerClass::Warrior, "DevilFury"},
                                                           {PlayerClass::Paladin, "HeavenDecimation"},
                                                           {PlayerClass::Wizard, "Meteor"},
                                                           {PlayerClass::Archer, "TripleShot"},
                                                           {PlayerClass::Assassin, "DeathStrike"}};
    for (const auto& [playerClass, skill] : classes) {
        PlayerAI& hero = SpawnHero(playerClass);
        EXPECT_EQ(hero.autoSkillAction->ActiveSkillDefinition().id, skill);
        EXPECT_EQ(hero.actionRunner->actions.front().Get(), hero.autoSkillAction.Get()) << "skills come first";
    }
}

TEST_F(SkillRunnerTest, TapsGoFirstInTheirOrderAndThoseThatCannotPlayAreDropped) {
    PlayerAI& hero = Hero();
    Give("HealthPotion", 2);
    Give("EnergyPotion", 1);
    AutoUse(true);
    AutoSkillAction& runner = *hero.autoSkillAction;
    // Meteor is tapped first on purpose: a tap that cannot be played must not hold up the ones
    // behind it. DevilFury is never tapped and comes last, from automatic use.
    runner.TriggerSkill("Meteor");
    runner.TriggerSkill("HealthPotion");
    runner.TriggerSkill("EnergyPotion");
    Run(0.2);
    // A full hero drinks because it was told to; the wizard's skill is not the warrior's to play.
    EXPECT_THAT(started, ElementsAre("HealthPotion", "EnergyPotion", "DevilFury"));
    EXPECT_EQ(Bag().GetItemsCount("HealthPotion"), 1);

    runner.TriggerSkill("HealthPotion");
    Run(0.2);
    EXPECT_EQ(Bag().GetItemsCount("HealthPotion"), 1) << "a potion that cools down is not queued";
}

TEST_F(SkillRunnerTest, ASkillTappedWhileItPlaysIsDroppedOnceItCoolsDown) {
    PlayerAI& hero = Hero();
    hero.autoSkillAction->TriggerSkill("DevilFury");
    Run(0.5);
    // The second tap arrives while the first use is still playing. By the time that use ends the
    // skill cools down, so the tap is thrown away.
    hero.autoSkillAction->TriggerSkill("DevilFury");
    Run(6);
    EXPECT_THAT(started, ElementsAre("DevilFury"));
    // One use costs 30. A second would have left 40.
    EXPECT_EQ(hero.stats.energy, 70);
    EXPECT_TRUE(hero.autoSkillAction->IsCoolingDown("DevilFury"));
}

TEST_F(SkillRunnerTest, ATapThatCannotBePaidIsDroppedAndSaidSo) {
    PlayerAI& hero = Hero();
    hero.stats.energy = 10;
    int refused = 0;
    hero.energyController->onEnergyConsumeFailed.Add(Root(), [&] { ++refused; });
    hero.autoSkillAction->TriggerSkill("DevilFury");
    Run(0.1);
    // Enough energy arrives after the refusal, yet nothing starts, because a refused tap does not
    // wait to be paid later. The single refusal also shows that it was not tried again on each
    // step.
    hero.stats.energy = 100;
    Run(0.5);
    EXPECT_THAT(started, ElementsAre());
    EXPECT_EQ(refused, 1);
    EXPECT_FALSE(hero.autoSkillAction->IsCoolingDown("DevilFury"));
}

TEST_F(SkillRunnerTest, WithoutAutomaticUseOnlyTapsPlay) {
    Hero();
    Give("HealthPotion", 1);
    Run(2);
    EXPECT_THAT(started, ElementsAre());
}

TEST_F(SkillRunnerTest, ACooldownEndsAtTheFirstStepThatReachesItAndIsToldEveryStep) {
    // The last skill of the collection has to be EnergyPotion, the one tapped below. A skill added
    // after it would get the short cooldown instead.
    configuration.skillCollection.skillDefinitions.back().cooldown = 0.5f;
    PlayerAI& hero = Hero();
    Give("EnergyPotion", 1);
    std::vector<float> ticks;
    hero.autoSkillAction->onUpdateCooldown.Add(Root(),
                                               [&](const Cooldown& cooldown) { ticks.push_back(cooldown.time); });
    hero.autoSkillAction->TriggerSkill("EnergyPotion");
    Run(1);
    ASSERT_THAT(reset, ElementsAre("EnergyPotion"));
    // Stops the test before the index of the last tick but one could wrap around.
    ASSERT_GE(ticks.size(), 2u);
    EXPECT_GE(ticks.back(), 0.5f);
    EXPECT_LT(ticks[ticks.size() - 2], 0.5f);
    // Steps of about 0.02 seconds reach 0.5 after 25 ticks; one either way is left for rounding.
    EXPECT_NEAR(static_cast<float>(ticks.size()), 25, 1);
}

TEST_F(SkillRunnerTest, ResettingReadiesEverySkillOfTheCollection) {
    PlayerAI& hero = Hero();
    Give("HealthPotion", 2);
    hero.autoSkillAction->TriggerSkill("HealthPotion");
    Run(0.1);
    hero.autoSkillAction->ResetSkills();
    // The reset is told for each skill in the collection, including those that were not cooling
    // down and those of other classes.
    EXPECT_EQ(reset.size(), configuration.skillCollection.skillDefinitions.size());
    hero.autoSkillAction->TriggerSkill("HealthPotion");
    Run(0.1);
    // The second potion goes right after the first, which the cooldown would have prevented.
    EXPECT_EQ(Bag().GetItemsCount("HealthPotion"), 0);
}

}  // namespace
}  // namespace quellmor
