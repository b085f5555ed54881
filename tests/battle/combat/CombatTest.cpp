/*
 * Tests the rules of a single blow: the damage it does, the effects it starts and ends, and the
 * experience that a kill is worth. The fighters are spawned with fixed stats, and a test strikes
 * by calling PerformHit and then reads the stats that the blow left behind. What the rules
 * announce on the way is gathered in `hits` and `kills`. The one test that needs time to pass
 * advances the clock itself.
 */
#include <gmock/gmock.h>

#include "battle/combat/HitResult.h"
#include "battle/fighters/BaseCharacter.h"
#include "support/GameTest.h"

namespace quellmor {
namespace {

/// Two bare fighters whose rolls the chances decide: 100 always succeeds, below the range never does.
class CombatTest : public GameTest {
protected:
    CombatTest() {
        configuration.chanceRange = {-1, 100};
        // The two bases differ so that the price of a kill tells which one was used: at stage 7 a
        // boss gives 5 · 7 = 35, where the enemy base would give 70.
        configuration.enemyBaseExp = 10;
        configuration.bossBaseExp = 5;
        rules.onHit.Add(rules, [this](const HitResult& hit) { hits.push_back(hit); });
        rules.onKill.Add(rules, [this](const KillResult& kill) { kills.push_back(kill); });
    }

    // Stats that leave nothing to luck: the blow lands, is not critical and is not blocked, so
    // attack 10 against defense 0 takes exactly 10. A test that needs another roll changes that
    // one chance afterwards.
    static CharacterStats Fighter(float attack, float defense, float health) {
        CharacterStats stats = CharacterStats::Of(
            {{StatType::Attack, attack}, {StatType::Defense, defense}, {StatType::Health, health}});
        stats.hitChance = 100;
        stats.critChance = stats.blockChance = -50;
        return stats;
    }

    BaseCharacter& Spawn(CharacterStats stats) {
        auto& fighter = TestEngine::Spawn<BaseCharacter>();
        fighter.stats = std::move(stats);
        return fighter;
    }

    OfflineGameService& rules = Rules();
    std::vector<HitResult> hits;
    std::vector<KillResult> kills;
};

TEST_F(CombatTest, DamageFollowsTheRolls) {
    struct Case {
        float hit, crit, block, damage;
    };
    // Attack 10 against defense 50 leaves the floor of 1.
    for (const Case c : {Case{100, -50, -50, 1},
                         {100, 100, -50, 1.5f},
                         {100, -50, 100, 0.5f},
                         {100, 100, 100, 0.75f},
                         {-50, 100, 100, 0}}) {
        CharacterStats attacker = Fighter(10, 0, 100);
        attacker.hitChance = c.hit;
        attacker.critChance = c.crit;
        CharacterStats defender = Fighter(0, 50, 100);
        defender.blockChance = c.block;
        // Each row gets new fighters, so that the health starts from 100 and no earlier blow
        // counts.
        BaseCharacter& a = Spawn(attacker);
        BaseCharacter& d = Spawn(defender);
        rules.PerformHit(a, d);
        EXPECT_FLOAT_EQ(d.stats.health, 100 - c.damage) << c.hit << " " << c.crit << " " << c.block;
        EXPECT_EQ(hits.back().isCrit, c.crit > 0);
    }
}

TEST_F(CombatTest, ABlowToZeroKillsOnceAndPricesTheKill) {
    state.stage = 7;
    BaseCharacter& hero = Spawn(Fighter(10, 0, 100));
    CharacterStats bossStats = Fighter(0, 0, 10);
    bossStats.playerType = PlayerType::Boss;
    BaseCharacter& boss = Spawn(bossStats);
    std::vector<AliveStatus> statuses;
    boss.onAliveStatusChanged.Add(boss, [&](AliveStatus status) { statuses.push_back(status); });

    rules.PerformHit(hero, boss);
    // The first blow already took the health from 10 to 0. This one must leave no trace: no second
    // status change, no second kill to be paid for and no further hit.
    rules.PerformHit(hero, boss);

    EXPECT_TRUE(boss.IsDead());
    EXPECT_THAT(statuses, testing::ElementsAre(AliveStatus::Dead));
    ASSERT_EQ(kills.size(), 1u);
    EXPECT_FLOAT_EQ(kills.front().exp, 35);
    EXPECT_EQ(hits.size(), 1u) << "a fallen fighter takes no more blows";
}

TEST_F(CombatTest, AHealthMultiplierActsOnceAndNotAtEveryBlow) {
    BaseCharacter& attacker = Spawn(Fighter(10, 0, 100));
    CharacterStats tough = Fighter(0, 0, 100);
    tough.healthMultiplier = 1.5f;
    BaseCharacter& defender = Spawn(tough);
    for (int blow = 0; blow < 5; ++blow) rules.PerformHit(attacker, defender);
    // Five blows of 10 take 50 from 100. A multiplier applied again at each blow would change the
    // health in between and miss this sum.
    EXPECT_FLOAT_EQ(defender.stats.health, 50);
}

TEST_F(CombatTest, AnEffectStartsAtTheNextBlowAndEndsAfterItsTime) {
    BaseCharacter& hero = Spawn(Fighter(20, 0, 1000));
    BaseCharacter& monster = Spawn(Fighter(0, 0, 1000));
    hero.stats.critChance = 100;
    hero.stats.effectTriggers = {{.type = EffectTriggerType::OwnCritHit,
                                  .itemEffectType = ItemEffectType::StatBuff,
                                  .probability = 1,
                                  .properties = {{EffectPropertyType::IncreaseAttackMultiplier, 1}},
                                  .duration = 1000,
                                  .effectId = "Rage"}};
    // The effects controller stores what is triggered; here the test does.
    hero.onPositiveEffectTriggered.Add(
        hero, [&hero](const CharacterEffect& effect) { hero.stats.effects.emplace(effect.id, effect); });

    rules.PerformHit(hero, monster);
    // The critical blow does 20 · 1.5 = 30. The trigger fires on it, but the raised multiplier is
    // left for the next blow, which does 20 · 2 · 1.5 = 60.
    EXPECT_FLOAT_EQ(monster.stats.health, 1000 - 30);
    EXPECT_FLOAT_EQ(hero.stats.attackMultiplier, 1) << "not during the blow that triggered it";
    rules.PerformHit(hero, monster);
    EXPECT_FLOAT_EQ(hero.stats.attackMultiplier, 2);
    EXPECT_FLOAT_EQ(monster.stats.health, 1000 - 30 - 60);

    // The effect lasts 1000 ms, so one second brings the clock exactly to its end, and that
    // already counts as over.
    clock.Advance(1);
    // Without this the third blow would be critical too and could trigger the effect anew.
    hero.stats.critChance = -50;
    rules.PerformHit(hero, monster);
    EXPECT_FLOAT_EQ(hero.stats.attackMultiplier, 1);
    EXPECT_FALSE(hero.stats.effects.contains("Rage"));
}

// The end lies five seconds ahead and the clock does not move, so only the immunity can have
// removed the effect. The immune fighter is the one being struck: its own effects are dealt with
// at a blow that it receives.
TEST_F(CombatTest, ImmunitySparesTheFighterThatHasIt) {
    BaseCharacter& boss = Spawn(Fighter(10, 0, 1000));
    boss.stats.hasDebufImmunity = true;
    boss.stats.effects.emplace("Weak",
                               CharacterEffect{.id = "Weak",
                                               .properties = {{EffectPropertyType::DecreaseAttackMultiplier, 0.5f}},
                                               .endTime = rules.Now() + 5000,
                                               .effectType = ItemEffectType::StatDeBuff});
    BaseCharacter& hero = Spawn(Fighter(10, 0, 1000));
    rules.PerformHit(hero, boss);
    EXPECT_FLOAT_EQ(boss.stats.attackMultiplier, 1);
    EXPECT_TRUE(boss.stats.effects.empty());
}

TEST_F(CombatTest, KillExperienceTakesBoosterAndPremium) {
    state.stage = 7;
    configuration.boosterExpMultiplier = 0.5f;
    configuration.premiumExpMultiplier = 0.2f;
    state.boosterStates = {{.type = BoosterType::Exp, .endTimeMillis = rules.Now() + 1000}};
    state.premium.endTimeMillis = rules.Now() + 1000;
    CharacterStats boss;
    boss.playerType = PlayerType::Boss;
    // The bonuses are added to each other, not compounded: 35 · (1 + 0.5 + 0.2) = 59.5, of which
    // the fraction is dropped. Compounded they would give 35 · 1.5 · 1.2 = 63.
    EXPECT_FLOAT_EQ(rules.CalculateExp(boss), 59);
    boss.playerType = PlayerType::Player;
    EXPECT_FLOAT_EQ(rules.CalculateExp(boss), 0);
}

}  // namespace
}  // namespace quellmor
