/*
 * Checks two roundings that turn reward values into shown counts: booster minutes go to the
 * nearest, arena points are cut.
 */
#include <gtest/gtest.h>

#include "economy/rewards/RewardCounts.h"

namespace quellmor {
namespace {

TEST(RewardCountsTest, ABoosterShowsWholeMinutesWithHalvesGoingToEven) {
    // 90 s is 1.5 minutes and 150 s is 2.5, so both give 2; 210 s is 3.5 and gives 4.
    const std::pair<std::int64_t, std::string_view> cases[] = {
        {90, "2m"}, {150, "2m"}, {210, "4m"}, {89, "1m"}, {3600, "60m"}, {0, "0m"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(Rewards::BoosterDurationText(seconds), text) << seconds;
}

TEST(RewardCountsTest, ArenaPointsAreCutTowardZero) {
    EXPECT_EQ(Rewards::EmblemPointsShown(2.7f), 2);
    EXPECT_EQ(Rewards::EmblemPointsShown(-2.7f), -2);
    EXPECT_EQ(Rewards::EmblemPointsShown(6e9f), 6'000'000'000);
}

}  // namespace
}  // namespace quellmor
