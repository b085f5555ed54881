/*
 * Turns draws from a Random into weighted indexes, values within a range and yes-or-no answers.
 */
#include "core/util/RandomChoice.h"

#include <numeric>

#include <fmt/core.h>

#include "platform/base/Numbers.h"

namespace quellmor::Utils {
namespace {

constexpr float Precision = 100'000;

}  // namespace

std::size_t PickIndex(const std::vector<int>& weights, Random& random) {
    const int total = Saturate<int>(std::accumulate(weights.begin(), weights.end(), std::int64_t{0}));
    // Weights 2, 1, 3 give a total of 6 and a rest from 1 to 6: 1 and 2 pick index 0, 3 picks
    // index 1, and 4 to 6 pick index 2. A weight of 0 is passed over.
    std::int64_t rest = random.Next(total) + 1;
    for (std::size_t index = 0; index < weights.size(); ++index) {
        rest -= weights[index];
        if (rest <= 0) return index;
    }
    throw std::invalid_argument(fmt::format("Unable get random value [total={0}, r={1}]", total, rest));
}

int GetRandomValue(Range range, Random& random) {
    return random.Next(range.min, range.max);
}

float GetRandomValue(FloatRange range, Random& random) {
    const int steps = random.Next(Saturate<int>(range.min * Precision), Saturate<int>(range.max * Precision));
    return static_cast<float>(steps) / Precision;
}

bool TestProbability(float probability, Random& random) {
    return random.NextDouble() <= probability;
}

}  // namespace quellmor::Utils
