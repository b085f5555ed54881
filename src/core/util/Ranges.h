#pragma once

#include "platform/base/Reflect.h"

namespace quellmor {

struct Range {
    int min = 0;
    int max = 0;
    QUELLMOR_FIELDS(min, max)
};

struct FloatRange {
    float min = 0;
    float max = 0;
    QUELLMOR_FIELDS(min, max)
};

/// A sequence with the first term a1 and the common difference q.
struct ArithmeticProgression {
    float a1 = 0;
    float q = 0;
    QUELLMOR_FIELDS(a1, q)
};

namespace Utils {

/// The n-th term, counted from 1.
constexpr float GetNValue(const ArithmeticProgression& progression, int n) {
    return progression.a1 + progression.q * static_cast<float>(n - 1);
}

}  // namespace Utils

}  // namespace quellmor
