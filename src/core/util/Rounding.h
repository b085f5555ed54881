#pragma once

#include <cmath>
#include <cstdint>

#include "platform/base/Numbers.h"

namespace quellmor::Utils {

inline constexpr float RoundMultiplier = 100;

/// To two decimals, with halves going to the even neighbour.
inline float Round(float value) {
    return std::nearbyint(value * RoundMultiplier) / RoundMultiplier;
}

/// The whole number as single precision holds it.
template <std::signed_integral T>
T Round(T value) {
    return Saturate<T>(static_cast<double>(std::nearbyint(static_cast<float>(value) * RoundMultiplier)) /
                       RoundMultiplier);
}

/// Rounds to two decimals and then cuts: 2.999 is 3, but 2.994 is 2.
inline std::int64_t RoundToLong(float value) {
    return Saturate<std::int64_t>(Round(value));
}

inline std::int64_t RoundFToLong(float value) {
    return Saturate<std::int64_t>(value * RoundMultiplier / RoundMultiplier);
}

}  // namespace quellmor::Utils
