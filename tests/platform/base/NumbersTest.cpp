/*
 * Pins down the number helpers at their edges: conversions and sums stop at the type's limits, and
 * halves round to even.
 */
#include <gtest/gtest.h>

#include "platform/base/Numbers.h"

namespace quellmor {
namespace {

TEST(NumbersTest, NothingWrapsRound) {
    EXPECT_EQ(Saturate<int>(-2.9f), -2);
    // This float is 2^31, one more than the largest int.
    EXPECT_EQ(Saturate<int>(2147483648.0f), INT32_MAX);
    EXPECT_EQ(Saturate<std::int64_t>(-INFINITY), INT64_MIN);
    EXPECT_EQ(Saturate<int>(NAN), 0);
    EXPECT_EQ(Saturate<int>(INT64_MAX), INT32_MAX);
    EXPECT_EQ(SaturatingAdd(INT64_MAX, 1), INT64_MAX);
    EXPECT_EQ(SaturatingSubtract(INT32_MIN, 1), INT32_MIN);
    EXPECT_EQ(SaturatingMultiply(INT32_MAX, -2), INT32_MIN);
}

TEST(NumbersTest, HalvesRoundToEven) {
    // Both neighbours are equally near, so the even one wins: 2.5 gives 2, but 7.5 gives 8.
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(7.5f), 8);
    EXPECT_EQ(RoundToInt(-0.5), 0);
}

}  // namespace
}  // namespace quellmor
