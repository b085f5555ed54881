/*
 * Plays each class's attack skill in a running battle and checks whom it strikes, how hard and
 * when. A listener on the rules' hit event writes every blow into a list, and the tests compare
 * that list after running the battle for a set time. With attack fixed at 100, an ability worth
 * 1.2 shows up as 120 damage, so the figures lead straight back to the abilities. Skills are
 * started by a tap through TriggerSkill or, for DeathStrike, by automatic use.
 */
#include "battle/BattleFixture.h"
#include "battle/actions/AutoAttackAction.h"
#include "battle/skills/DevilFurySkill.h"

namespace quellmor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A hero of the class, left to its skills, with attack 100 against monsters that have no defence.
class AttackSkillTest : public BattleFixture {
protected:
    // Blows are kept in the order they land. The defender is stored only to be compared by
    // address.
    AttackSkillTest() {
        Rules().onHit.Add(Root(),
                          [this](const HitResult& hit) { blows.emplace_back(hit.defender.Get(), hit.damage); });
    }

    PlayerAI& Hero(PlayerClass playerClass) {
        PlayerAI& hero = SpawnHero(playerClass);
        SkillsOnly(hero);
        Sure(hero);
        hero.stats.attack = 100;
        hero.stats.energy = 100;
        return hero;
    }

    /// Each ability of the skill is worth the value at every level.
    void Abilities(std::string_view skillId, std::vector<float> values) {
        // An id that matches no skill changes nothing and gives no error. The tests that call this
        // do so before they spawn the hero.
        for (SkillDefinition& skill : configuration.skillCollection.skillDefinitions) {
            if (skill.id != skillId) continue;
            skill.abilities.clear();
            for (const float value : values)
                skill.abilities.push_back({SkillAbilityType::DamageMultiplier, value, 0});
        }
    }

    std::vector<std::pair<BaseCharacter*, float>> blows;
};

TEST_F(AttackSkillTest, TripleShotLooseThreeArrowsEachAsStrongAsItsAbility) {
    Abilities("TripleShot", {1, 1.2f, 1.5f});
    BaseCharacter& target = SpawnMonster({2, 0});
    PlayerAI& hero = Hero(PlayerClass::Archer);
    hero.autoSkillAction->TriggerSkill("TripleShot");
    Run(1.5);
    EXPECT_THAT(blows,
                ElementsAre(std::pair{&target, 100.0f}, std::pair{&target, 120.0f}, std::pair{&target, 150.0f}));
    // The stronger arrows must not leave their bonus behind in the hero's attack.
    EXPECT_EQ(hero.stats.attack, 100);
    EXPECT_EQ(hero.stats.energy, 70);
    EXPECT_TRUE(hero.autoSkillAction->IsCoolingDown("TripleShot"));
}

TEST_F(AttackSkillTest, MeteorsShareTheSkillOutAmongTheLivingEnemies) {
    Abilities("Meteor", {3});
    struct Case {
        int living, fallen;
        std::vector<float> damage;
    };
    // The skill is worth 3 * 100 = 300 damage, split by the number of living enemies: 100 each for
    // three, all 300 for one, and no blow when nobody lives.
    for (const Case& c : {Case{3, 0, {100, 100, 100}}, Case{1, 2, {300}}, Case{0, 1, {}}}) {
        blows.clear();
        // The list must start empty for each case, since the fallen are picked by index. With one
        // living and two fallen, monsters 1 and 2 are marked dead.
        monsters.clear();
        for (int i = 0; i < c.living + c.fallen; ++i) SpawnMonster({1.0f + static_cast<float>(i), 0});
        for (int i = 0; i < c.fallen; ++i)
            monsters[static_cast<std::size_t>(c.living + i)]->stats.status = AliveStatus::Dead;
        PlayerAI& hero = Hero(PlayerClass::Wizard);
        hero.autoSkillAction->TriggerSkill("Meteor");
        Run(1.5);
        std::vector<float> damage;
        for (const auto& [defender, amount] : blows) damage.push_back(amount);
        EXPECT_EQ(damage, c.damage) << c.living << " living";
        EXPECT_EQ(hero.stats.energy, 70) << "the energy goes even when no meteor falls";
        EXPECT_TRUE(hero.autoSkillAction->IsCoolingDown("Meteor"));
        hero.Owner().Destroy();
    }
}

TEST_F(AttackSkillTest, DeathStrikeWaitsForRangeAndStabsWhateverTheHeroFightsWhenItLands) {
    Abilities("DeathStrike", {2});
    BaseCharacter& far = SpawnMonster({1.2f, 0});
    BaseCharacter& near = SpawnMonster({2, 0});
    PlayerAI& hero = Hero(PlayerClass::Assassin);
    state.settings.autoUseSkills = true;
    Run(0.2);
    EXPECT_FALSE(hero.autoSkillAction->activeSkill) << "2.2 away is out of range";

    // This brings the far monster from 2.2 to 1.4 away, close enough for the skill to start.
    far.Owner().position.x = 0.4f;
    Frame();
    ASSERT_TRUE(hero.autoSkillAction->activeSkill);
    // The switch comes after the start and before the blow, so the stab must follow the hero's
    // current enemy and not the one that brought it into range.
    hero.SelectEnemy(near);
    Run(0.5);
    EXPECT_THAT(blows, ElementsAre(std::pair{&near, 200.0f}));
}

TEST_F(AttackSkillTest, DevilFuryHandsOverToTheAttackAndLastsItsRealSeconds) {
    // The large health keeps the monster alive through the whole rage, so the hero has something
    // to strike until the end.
    BaseCharacter& target = SpawnMonster({0, 0}, 100000);
    PlayerAI& hero = Hero(PlayerClass::Warrior);
    hero.Owner().Require<AutoAttackAction>().SetEnabled(true);
    // At double speed a rage measured in game time would end long before the check that it still
    // holds.
    engine.time.scale = 2;
    hero.autoSkillAction->TriggerSkill("DevilFury");
    Run(0.4);
    EXPECT_EQ(hero.stats.attackSpeedMultiplier, 0) << "the rage takes hold 30 frames in";
    Run(0.4);
    EXPECT_EQ(hero.stats.attackSpeedMultiplier, 0.5f);
    EXPECT_EQ(hero.stats.movementSpeedMultiplier, 0.5f);
    const float duration = hero.Owner().Find("DevilFury")->Require<DevilFurySkill>().duration;
    ASSERT_GT(duration, 1);

    // Taking the rage's 0.5 away from 0.2 would leave -0.3, a negative speed multiplier.
    hero.stats.movementSpeedMultiplier = 0.2f;
    // This reaches duration + 0.4 seconds after the tap. The rage began between 0.4 and 0.8, so it
    // must still hold here and be over after the next 0.6.
    Run(duration - 0.4);
    EXPECT_EQ(hero.stats.attackSpeedMultiplier, 0.5f);
    EXPECT_FALSE(blows.empty()) << "the hero strikes while the rage lasts";
    EXPECT_TRUE(hero.autoSkillAction->activeSkill);
    Run(0.6);
    EXPECT_EQ(hero.stats.attackSpeedMultiplier, 0);
    EXPECT_EQ(hero.stats.movementSpeedMultiplier, 0.2f) << "what has fallen below the rage's share stays";
    EXPECT_TRUE(hero.autoSkillAction->IsCoolingDown("DevilFury"));
    EXPECT_FALSE(target.IsDead());
}

TEST_F(AttackSkillTest, DevilFuryGoesOnInAFreshStatBlockAndLeavesItAsItWasBuilt) {
    SpawnMonster({0, 0});
    PlayerAI& hero = Hero(PlayerClass::Warrior);
    hero.autoSkillAction->TriggerSkill("DevilFury");
    Run(1);
    // The rebuilt block no longer holds the rage's share. The skill has to add its 0.5 again, or
    // taking it away at the end would leave the hero below the built value.
    heroSide->UpdateStatsIgnoreHealth();
    Frame();
    const float built = Rules().CreatePlayerStats().attackSpeedMultiplier;
    EXPECT_EQ(hero.stats.attackSpeedMultiplier, built + 0.5f);
    Run(5);
    EXPECT_EQ(hero.stats.attackSpeedMultiplier, built);
}

TEST_F(AttackSkillTest, HeavenDecimationCoolsDownWhileItsHammerFlies) {
    Abilities("HeavenDecimation", {4});
    BaseCharacter& target = SpawnMonster({1.5f, 0});
    PlayerAI& hero = Hero(PlayerClass::Paladin);
    hero.autoSkillAction->TriggerSkill("HeavenDecimation");
    Run(0.48);
    EXPECT_TRUE(hero.autoSkillAction->IsCoolingDown("HeavenDecimation"));
    EXPECT_THAT(blows, IsEmpty());
    Run(0.6);
    EXPECT_THAT(blows, ElementsAre(std::pair{&target, 400.0f}));
    // The hammer in flight is a child of the field under the skill's name, so a leftover would be
    // found here.
    for (std::size_t i = 0; i < field->ChildCount(); ++i)
        EXPECT_NE(field->Child(i).name, "HeavenDecimation") << "the thrown copy is gone";
}

}  // namespace
}  // namespace quellmor
