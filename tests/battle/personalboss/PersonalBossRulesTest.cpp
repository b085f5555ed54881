/*
 * Checks the arithmetic of a personal boss fight in the order a fight uses it: the boss's stats
 * for a level, the tally of blows, and the settling of that tally into rewards and a new boss
 * state. The tests share one small configuration from Boss(), whose round numbers let each
 * expected value be worked out by hand. The settling tests write the boss state first, settle a
 * hand-made tally, then read the same state back, because SettleFight reports the next level and
 * health through it.
 */
#include <limits>

#include <gmock/gmock.h>

#include "battle/personalboss/PersonalBossRules.h"
#include "support/GameTest.h"

namespace quellmor {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

// Attack and Health have a per-level multiplier while CritChance has none, so one configuration
// covers both the stats that grow and the one that stays.
PersonalBossConfiguration Boss() {
    return {.goldInventoryItemId = std::string(InventoryCollection::GoldInventoryItem),
            .goldAmountDamageMultiplier = 3,
            .killReward = {.inventoryItemId = "Potion", .count = 2},
            .statsProgression = {.a1 = 1, .q = 0.5f},
            .statsPerLevelMultiplier = {{StatType::Attack, 1}, {StatType::Health, 2}},
            .baseBossStats = {{StatType::Attack, 100}, {StatType::Health, 1000}, {StatType::CritChance, 5}}};
}

// A missing stat gives -1, which no expected value equals, so a stat that is dropped fails the
// comparison.
float Value(const ItemStats& stats, StatType type) {
    for (const ItemStat& stat : stats)
        if (stat.type == type) return stat.value;
    return -1;
}

TEST(PersonalBossStats, GrowWithTheLevelWhereTheyHaveAMultiplier) {
    struct Case {
        int level;
        float attack, health;
    };
    // The growth factor is 1 + 0.5 * (level - 1), times the stat's own multiplier. At level 3 it
    // is 2, so attack is 100 * 1 * 2 = 200 and health 1000 * 2 * 2 = 4000.
    for (const Case& c : {Case{1, 100, 2000}, Case{3, 200, 4000}, Case{5, 300, 6000}}) {
        const ItemStats stats = PersonalBossStats(Boss(), c.level);
        EXPECT_THAT(Value(stats, StatType::Attack), FloatEq(c.attack)) << c.level;
        EXPECT_THAT(Value(stats, StatType::Health), FloatEq(c.health)) << c.level;
        EXPECT_THAT(Value(stats, StatType::CritChance), FloatEq(5)) << c.level;
    }
}

TEST(FightTally, CountsNoOverkillAndNotesEveryBlow) {
    FightTally tally;
    EXPECT_FALSE(tally.Struck());
    // The arguments are the damage, the boss's health before the blow and its maximum. A blow of 0
    // damage still counts as struck.
    tally.Record(0, 30, 100);
    EXPECT_TRUE(tally.Struck());
    EXPECT_FALSE(tally.Killed());
    EXPECT_THAT(tally.bossHealth, FloatEq(30));
    // A blow of 100 against 30 health adds only the 30 that was there to take.
    tally.Record(100, 30, 100);
    EXPECT_DOUBLE_EQ(tally.totalDamage, 30);
    EXPECT_THAT(tally.bossHealth, FloatEq(0));
    EXPECT_TRUE(tally.Killed());
}

class SettleTest : public GameTest {
protected:
    Items Settle(const FightTally& tally) {
        return SettleFight(state.personalBossState, tally, Boss(), configuration.gameInventoryCollection,
                           Rules().GetRandom());
    }
};

TEST_F(SettleTest, PaysTheDamageAndKeepsTheHealthLeft) {
    state.personalBossState = {.level = 2, .bossHealthPercentage = 1};
    const Items rewards = Settle({.totalDamage = 1234.5, .bossHealth = 250, .bossMaxHealth = 1000});
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]->id, InventoryCollection::GoldInventoryItem);
    // 1234.5 * 3 is 3703.5, and the fraction is dropped.
    EXPECT_EQ(rewards[0]->count, 3703);
    EXPECT_EQ(state.personalBossState.level, 2);
    EXPECT_THAT(state.personalBossState.bossHealthPercentage, FloatEq(0.25f));
}

TEST_F(SettleTest, AFallenBossPaysItsRewardAndComesBackStrongerAtFullHealth) {
    state.personalBossState = {.level = 4, .bossHealthPercentage = 0.1f};
    const Items rewards = Settle({.totalDamage = 10, .bossHealth = 0, .bossMaxHealth = 1000});
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0]->count, 30);
    EXPECT_EQ(rewards[1]->id, "Potion");
    EXPECT_EQ(rewards[1]->count, 2);
    EXPECT_EQ(state.personalBossState.level, 5);
    EXPECT_THAT(state.personalBossState.bossHealthPercentage, FloatEq(1));
}

TEST_F(SettleTest, AFightWithoutABlowOnTheBossChangesNothing) {
    state.personalBossState = {.level = 3, .bossHealthPercentage = 0.4f};
    EXPECT_TRUE(Settle({}).empty());
    EXPECT_EQ(state.personalBossState.level, 3);
    EXPECT_THAT(state.personalBossState.bossHealthPercentage, FloatEq(0.4f));
}

TEST_F(SettleTest, GoldBeyondThirtyTwoBitsIsPaidInFull) {
    Load();
    const std::int64_t before = state.balanceGold;
    const std::int64_t gold = GoldForDamage(3e9, 3);
    EXPECT_EQ(gold, 9'000'000'000);
    const Items items = CurrencyItems(configuration.gameInventoryCollection, InventoryCollection::GoldInventoryItem,
                                      gold, Rules().GetRandom());
    std::int64_t counted = 0;
    for (const ItemPtr& item : items) {
        // A wrapped 32-bit count could come out negative, so each part is checked as well as their
        // sum.
        EXPECT_GT(item->count, 0);
        counted += item->count;
        Rules().AwardItem(*item, false);
    }
    EXPECT_EQ(counted, gold);
    EXPECT_EQ(state.balanceGold, before + gold);
    // Damage too large for 64 bits stops at the largest value.
    EXPECT_EQ(GoldForDamage(1e30, 2), std::numeric_limits<std::int64_t>::max());
}

}  // namespace
}  // namespace quellmor
