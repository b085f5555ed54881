/*
 * Checks small helpers: weighted and uniform random choice, collections with repeated keys,
 * rounding, and grid and flight geometry. Fixed seeds make the random tests repeatable. Several
 * expectations pin down details such as the order of equal elements, excluded upper bounds and
 * rounding in single precision.
 */
#include <set>

#include <gmock/gmock.h>

#include "core/util/RandomChoice.h"
#include "core/util/Rounding.h"
#include "core/util/SceneHelpers.h"

namespace quellmor {
namespace {

using testing::ElementsAre;
using testing::Pair;
using Entry = DefaultWeightValue<char>;

TEST(RandomChoice, APickLeavesTheListInTheExchangeSortsOrder) {
    Random random(1);
    std::vector<Entry> entries{{1, 'a'}, {1, 'b'}, {1, 'c'}, {5, 'd'}, {4, 'e'}, {4, 'f'}, {2, 'g'}, {1, 'h'}};
    Utils::GetRandomValue(entries, random);
    // The list itself is sorted by falling weight through swaps, which disturb equal weights.
    // Swapping 'a' with 'd' and later with 'g' carries it behind 'b' and 'c'.
    EXPECT_THAT(Utils::Map(entries, &Entry::value), ElementsAre('d', 'e', 'f', 'g', 'b', 'c', 'a', 'h'));
}

TEST(RandomChoice, PicksFollowTheWeights) {
    Random random(1);
    const std::vector<Entry> entries{{1, 'a'}, {0, 'b'}, {3, 'c'}};
    std::map<char, int> picks;
    for (int i = 0; i < 4000; ++i) ++picks[Utils::GetRandomValue(entries, random).value];
    // Weight 1 out of 4 should win about 1000 of 4000 picks; the tolerance is over three standard
    // deviations.
    EXPECT_NEAR(picks['a'], 1000, 100);
    EXPECT_EQ(picks['b'], 0);

    // An empty list and one of zero weights both have a total of 0 and must fail alike.
    for (const std::vector<Entry>& weightless : {std::vector<Entry>{}, {{0, 'a'}}}) {
        EXPECT_THAT([&] { Utils::GetRandomValue(weightless, random); },
                    testing::ThrowsMessage<std::invalid_argument>("Unable get random value [total=0, r=1]"));
    }
}

TEST(RandomChoice, RangesLeaveOutTheirUpperBoundAndShufflesReachEveryOrder) {
    Random random(1);
    std::set<int> wholes;
    std::set<float> fractions;
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 200; ++i) {
        wholes.insert(Utils::GetRandomValue(Range{1, 3}, random));
        fractions.insert(Utils::GetRandomValue(FloatRange{0.5f, 0.500025f}, random));
        std::vector list = Utils::Map(3, std::identity{});
        Utils::Shuffle(list, random);
        orders.insert(list);
    }
    EXPECT_THAT(wholes, ElementsAre(1, 2));
    // Fractions come in steps of 0.00001, and 0.50002 is left out although it lies below the
    // bound.
    EXPECT_THAT(fractions, ElementsAre(0.5f, 0.50001f));
    // Three elements have 3! = 6 orders.
    EXPECT_EQ(orders.size(), 6);
}

TEST(Collections, RepeatedKeysAreRefusedSkippedOrGrouped) {
    const std::vector<Entry> entries{{1, 'a'}, {2, 'b'}, {3, 'a'}};
    EXPECT_THROW(Utils::AsMap(entries, &Entry::value), std::invalid_argument);
    // With true the first of the repeated keys is kept, the one with weight 1.
    EXPECT_EQ(Utils::AsMap(entries, &Entry::value, true).at('a').weight, 1);
    EXPECT_THAT(Utils::Group(entries, &Entry::value, &Entry::weight),
                ElementsAre(Pair('a', ElementsAre(1, 3)), Pair('b', ElementsAre(2))));
    EXPECT_THAT(Utils::Unique(std::vector{2, 1, 2}), ElementsAre(2, 1));
}

TEST(Rounding, WorksInSinglePrecisionWithHalvesToEven) {
    // 12.5 hundredths go to the even 12, and 267.5 below to 268.
    EXPECT_EQ(Utils::Round(0.125f), 0.12f);
    EXPECT_EQ(Utils::Round(2.675f), 2.68f);
    EXPECT_EQ(Utils::Round(1.005f), 1);
    // 2^24 + 1 has no single precision form and falls back to 2^24.
    EXPECT_EQ(Utils::Round(16'777'217), 16'777'216);
    // Rounds to two decimals first and then cuts: 2.999 becomes 3.00 and gives 3, 2.994 becomes
    // 2.99 and gives 2.
    EXPECT_EQ(Utils::RoundToLong(2.999f), 3);
    EXPECT_EQ(Utils::RoundToLong(2.994f), 2);
}

TEST(SceneHelpers, MeasureFlightsAndGridDistances) {
    // Takes a starting velocity, a displacement and a time. Along x, 1 * 2 + 4 * 2 * 2 / 2 = 10,
    // and along y, 4 * 2 - 4 * 2 * 2 / 2 = 0.
    EXPECT_EQ(Utils::Acceleration(Vec2{1, 4}, Vec2{10, 0}, 2), (Vec2{4, -4}));
    // The coordinates differ by 1, 0 and 7; the distance is 7, not the sum 8.
    EXPECT_EQ(Utils::Distance("1:2:3", "2:2:-4"), 7);
    for (const char* broken : {"", "1:2", "1:2:", "1:2:3:4", "1;2;3"})
        EXPECT_ANY_THROW(Utils::Parse(broken)) << broken;
}

}  // namespace
}  // namespace quellmor
