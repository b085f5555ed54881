/*
 * Checks the single hit that skills deal through their shared base behaviour. The hit raises the
 * hero's attack for one blow and puts it back afterwards, and a listener notes the damage that
 * came of it.
 */
#include "battle/BattleFixture.h"

namespace quellmor {
namespace {

class SkillHitTest : public BattleFixture {
protected:
    SkillHitTest() {
        monster = SpawnMonster({0, 0}, 1000);
        hero = SpawnHero();
        SkillsOnly(*hero);
        Sure(*hero);
        hero->stats.attack = 100;
        Rules().onHit.Add(Root(), [this](const HitResult& hit) { damage.push_back(hit.damage); });
    }

    // SingleHit belongs to the base type, so DevilFury only serves as a skill to call it on.
    SkillBehavior& Skill() const { return hero->Owner().Find("DevilFury")->Require<SkillBehavior>(); }

    Handle<BaseCharacter> monster;
    Handle<PlayerAI> hero;
    std::vector<float> damage;
};

TEST_F(SkillHitTest, ASkillHitsWithTheMultipliedAttackAndGivesTheBonusBack) {
    Skill().SingleHit(2.5f, monster.Get());
    // 100 * 2.5 = 250, well below the monster's 1000 health.
    EXPECT_THAT(damage, testing::ElementsAre(250));
    EXPECT_EQ(hero->stats.attack, 100);
}

TEST_F(SkillHitTest, ABlowThatLevelsTheHeroUpLeavesTheFreshStatsWhole) {
    monster->stats.health = 10;
    // The level-up rebuilds the hero's stats in the middle of the hit. Taking the bonus of 150
    // away from the new block would leave its attack 150 short.
    Rules().onKill.Add(Root(), [this](const KillResult&) { heroSide->OnLevelUp(); });
    const float fresh = Rules().CreatePlayerStats().attack;
    Skill().SingleHit(2.5f, monster.Get());
    EXPECT_TRUE(monster->IsDead());
    EXPECT_EQ(hero->stats.attack, fresh);
}

TEST_F(SkillHitTest, AReplayedSkillStrikesNothing) {
    SkillBehavior& replay = Skill();
    replay.isMine = false;
    replay.SingleHit(2.5f, monster.Get());
    EXPECT_THAT(damage, testing::IsEmpty());
    // A replayed skill leaves the damage to the player who really used it.
    EXPECT_EQ(monster->stats.health, 1000);
}

}  // namespace
}  // namespace quellmor
