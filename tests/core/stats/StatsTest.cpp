/*
 * Checks the arithmetic on lists of stats: adding, multiplying by type, and building a character's
 * totals from them. It also checks which skills contribute stats. The order of a sum matters,
 * because lists are compared element by element.
 */
#include <gtest/gtest.h>

#include "support/TestGame.h"

namespace quellmor {
namespace {

using enum StatType;

TEST(ItemStat, SumsKeepTheInterleavedOrder) {
    // Taken alternately, the lists give Attack, Defense, Health, Health, Attack; each type keeps
    // its first place.
    EXPECT_EQ(ItemStat::Add({{Attack, 1}, {Health, 2}}, {{Defense, 3}, {Health, 4}, {Attack, 5}}),
              (ItemStats{{Attack, 6}, {Defense, 3}, {Health, 6}}));
}

TEST(ItemStat, MultipliersApplyByType) {
    EXPECT_EQ(ItemStat::Multiply({{Health, 3}}, {{Attack, 1}, {Health, 2}}), (ItemStats{{Attack, 1}, {Health, 6}}));
    // A repeated multiplier is refused even when there is nothing to multiply.
    EXPECT_THROW(ItemStat::Multiply({{Health, 3}, {Health, 4}}, {}), std::invalid_argument);
}

TEST(CharacterStats, TakeReachAndSpeedFromTheWeaponOnly) {
    CharacterStats stats = CharacterStats::Of({{Health, 500}, {AttackSpeed, 1.2f}});
    // Attack speed in the general stats is ignored and stays 0.
    EXPECT_EQ(std::tuple(stats.health, stats.maxHealth, stats.attackSpeed, stats.healthMultiplier),
              std::tuple(500, 500, 0, 1));

    stats.attackRadius = 2;
    // The weapon list sets the speed alone: its Attack is not added, and the radius it lacks stays
    // 2.
    Utils::UpdateAttackStats({{Attack, 10}, {AttackSpeed, 0.8f}}, stats);
    EXPECT_EQ(std::tuple(stats.attack, stats.attackSpeed, stats.attackRadius), std::tuple(0, 0.8f, 2));
    EXPECT_THROW(CharacterStats::Of({{Attack, 1}, {Attack, 2}}), std::invalid_argument);
}

TEST(SkillCollection, OnlyStatAbilitiesOfKnownSkillsGrantStats) {
    const SkillCollection skills = SmallConfiguration().skillCollection;
    EXPECT_EQ(skills.FindSkillStats({"Toughness", 3}), (ItemStats{{Health, 12.5f}}));
    EXPECT_EQ(skills.FindSkillStats({"Fury", 3}), ItemStats{});
    // An unknown skill gives no stats here, whereas Find throws.
    EXPECT_EQ(skills.FindSkillStats({"Gone", 3}), ItemStats{});
    EXPECT_THROW(skills.Find("Gone"), std::invalid_argument);
}

}  // namespace
}  // namespace quellmor
