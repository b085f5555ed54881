/*
 * Converts and combines numbers so that a result too large or too small for the target type lands
 * on its nearest limit instead of wrapping. Rounding ends in the same saturating cast, and the
 * arithmetic helpers let the compiler's builtins detect overflow, then pick the limit from the
 * operands' signs.
 */
#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <utility>

namespace quellmor {

/// The one way a number becomes an integer: cut toward zero, held at the type's limits, NaN as 0.
template <std::integral To, class From>
constexpr To Saturate(From value) {
    constexpr To Min = std::numeric_limits<To>::min();
    constexpr To Max = std::numeric_limits<To>::max();
    if constexpr (std::floating_point<From>) {
        if (value != value) return 0;
        if (value <= static_cast<From>(Min)) return Min;
        // Equality counts too: int's maximum, 2147483647, becomes 2147483648 as a float, which the
        // final cast could not hold.
        if (value >= static_cast<From>(Max)) return Max;
    } else {
        if (std::cmp_less(value, Min)) return Min;
        if (std::cmp_greater(value, Max)) return Max;
    }
    return static_cast<To>(value);
}

/// The nearest integer, with halves going to the even neighbour.
template <std::integral To = int>
To RoundToInt(std::floating_point auto value) {
    return Saturate<To>(std::nearbyint(value));
}

template <std::signed_integral T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::signed_integral T>
constexpr T SaturatingSubtract(T a, std::type_identity_t<T> b) {
    T difference{};
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b > 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::signed_integral T>
constexpr T SaturatingMultiply(T a, std::type_identity_t<T> b) {
    T product{};
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    // An overflowing product has no zero operand, so differing signs mean that it was negative.
    return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

}  // namespace quellmor
