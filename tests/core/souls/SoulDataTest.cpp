/*
 * Checks how raw totals become progress. A soul's experience and evolution items are turned into
 * tier, level and stats, and each scroll's experience into a knowledge level. The levels are
 * worked out from the totals on request, so a test changes a total and asks again.
 */
#include <gtest/gtest.h>

#include "core/config/GameConfiguration.h"
#include "core/souls/SoulData.h"

namespace quellmor {
namespace {

TEST(SoulData, TotalsTurnIntoTierLevelAndStats) {
    GameConfiguration configuration;
    configuration.soulConfiguration = {
        .maxLevelsPerTier = 3, .evolutionItemsPerTier = {5, 10}, .tierExperiencePerLevelList = {100, 200}};
    configuration.soulBaseStats = {{StatType::Attack, 10}};
    configuration.soulStatsIncreasePerLevel = {{StatType::Attack, 2}};

    // Tier 0 takes 3 levels of 100 experience. A total of 550 leaves 250, but with 4 of the 5
    // items the soul waits, shown as full at 100. The fifth item opens tier 1, where 250 buys one
    // level of 200 and leaves 50. Attack is then 10 + 2 * 4 = 18, since levels of earlier tiers
    // still count.
    const struct {
        SoulData soul;
        int tier, level, experience;
        bool waits;
        float attack;
    } cases[] = {{{0, 0}, 0, 0, 0, false, 10},     {{250, 0}, 0, 2, 50, false, 14},
                 {{550, 4}, 0, 3, 100, true, 16},  {{550, 5}, 1, 1, 50, false, 18},
                 {{900, 14}, 1, 3, 200, true, 22}, {{900, 15}, 2, 3, 0, false, 28}};
    for (const auto& [soul, tier, level, experience, waits, attack] : cases) {
        const SoulCalculatedInfo info = soul.GetSoulCalculatedInfo(configuration);
        EXPECT_EQ(std::tuple(info.tierIndex, info.levelIndex, info.currentLevelExperience, info.requireEvolution,
                             info.stats.at(0).value),
                  std::tuple(tier, level, experience, waits, attack));
        EXPECT_EQ(info.quality, static_cast<Quality>(tier));
    }
}

TEST(SoulData, KnowledgeLevelsFollowTheExperienceOfEachScroll) {
    const SoulConfiguration configuration{.knowledgeMaxLevel = 10, .knowledgeExpPerLevel = {0, 100}};
    const Item scroll{.uuid = "a", .quality = Quality::Common};
    SoulData soul;
    const auto info = [&] { return soul.GetKnowledgeUpgradeInfo(scroll, configuration); };

    soul.GetKnowledgeData("a", true)->totalExperience = 150;
    // 150 at 100 a level is level 1 with 50 over, and the cap of 10 levels lies 1000 - 150 = 850
    // away.
    EXPECT_EQ(info(), (KnowledgeUpgradeInfo{50, 100, 1, false, 850}));
    soul.GetKnowledgeData("a", true)->totalExperience += 850;
    EXPECT_EQ(info(), (KnowledgeUpgradeInfo{0, 100, 10, true, 0}));
    soul.RemoveKnowledgeData("a");
    EXPECT_EQ(info(), (KnowledgeUpgradeInfo{0, 100, 0, false, 1000}));
    // With false the lookup reports a missing entry as null instead of creating one, as true does
    // above.
    EXPECT_EQ(soul.GetKnowledgeData("a", false), nullptr);
    EXPECT_ANY_THROW(soul.GetKnowledgeUpgradeInfo({.quality = Quality::None}, configuration));
    EXPECT_ANY_THROW(soul.GetKnowledgeUpgradeInfo({.quality = Quality::Epic}, configuration));
}

}  // namespace
}  // namespace quellmor
