#pragma once

#include <vector>

#include "core/util/Collections.h"
#include "core/util/Ranges.h"
#include "platform/base/Random.h"

namespace quellmor {

template <class T>
concept IWeightValue = requires(const T& entry) {
    { entry.GetWeight() } -> std::same_as<int>;
};

/// Gives a weight to a value that has none of its own.
template <class T>
struct DefaultWeightValue {
    static constexpr int OneWeight = 1;

    int weight = 0;
    T value{};
    QUELLMOR_FIELDS(weight, value)

    static DefaultWeightValue OfOne(T value) { return {OneWeight, std::move(value)}; }
    int GetWeight() const { return weight; }
};

namespace Utils {

/// The weight of an entry, or of the entry behind a pointer or a handle.
template <class T>
int WeightOf(const T& entry) {
    if constexpr (IWeightValue<T>) {
        return entry.GetWeight();
    } else {
        return WeightOf(*entry);
    }
}

/// Draws an index with a chance proportional to its weight. Throws unless the weights sum to more than 0.
std::size_t PickIndex(const std::vector<int>& weights, Random& random);

/// The weighted pick. It leaves the list sorted, heaviest first.
template <class T>
T& GetRandomValue(std::vector<T>& entries, Random& random) {
    Sort(entries, [](const T& first, const T& second) { return WeightOf(second) < WeightOf(first); });
    return entries[PickIndex(Map(entries, WeightOf<T>), random)];
}

/// The same pick from a list that keeps its order, such as one of the configuration.
template <class T>
const T& GetRandomValue(const std::vector<T>& entries, Random& random) {
    std::vector<const T*> sortable = Map(entries, [](const T& entry) { return &entry; });
    return *GetRandomValue(sortable, random);
}

/// The upper bound is never drawn, unless it equals the lower one.
int GetRandomValue(Range range, Random& random);
/// The same, in steps of 0.00001.
float GetRandomValue(FloatRange range, Random& random);

/// The probability is a fraction from 0 to 1.
bool TestProbability(float probability, Random& random);

template <class T>
void Shuffle(std::vector<T>& list, Random& random) {
    for (int count = static_cast<int>(list.size()); count > 1; --count) {
        std::ranges::swap(list[random.Next(count)], list[count - 1]);
    }
}

}  // namespace Utils

}  // namespace quellmor
