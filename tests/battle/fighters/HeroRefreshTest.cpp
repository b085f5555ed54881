#include "battle/BattleFixture.h"

namespace quellmor {
namespace {

class HeroRefreshTest : public BattleFixture {};

TEST_F(HeroRefreshTest, AnActiveBoosterActsAtOnceAndItsEndNeverKillsTheHero) {
    PlayerAI& hero = SpawnHero();
    const float health = hero.stats.maxHealth;
    state.boosterStates = {{.type = BoosterType::Health, .endTimeMillis = hero.Now() + 60'000}};
    heroSide->UpdateStatsIgnoreHealth();
    EXPECT_FLOAT_EQ(hero.stats.maxHealth, health * (1 + configuration.boosterHealthMultiplier));

    // Wounded beyond what the hero has without the booster, it is left standing when the booster ends.
    hero.stats.health = 1;
    state.boosterStates.clear();
    heroSide->UpdateStatsIgnoreHealth();
    EXPECT_FLOAT_EQ(hero.stats.maxHealth, health);
    EXPECT_EQ(hero.stats.health, 1);
    EXPECT_FALSE(hero.IsDead());
}

}  // namespace
}  // namespace quellmor
