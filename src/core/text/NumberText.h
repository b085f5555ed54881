#pragma once

#include <concepts>
#include <cstdint>
#include <string>

#include "platform/base/Numbers.h"

namespace quellmor {

struct NormalizationSettings {
    /// Smaller numbers are written in full.
    std::int64_t ThousandMinValue = 1000;
};

namespace Utils {

/// The short text of a number: 999, 1.23K, 4.5M, 1B, 2.5T, 7Qa (10^15), 9.22Qi (10^18).
std::string Normalize(std::int64_t value, NormalizationSettings settings = {});

std::string Normalize(std::floating_point auto value, NormalizationSettings settings = {}) {
    return Normalize(RoundToInt<std::int64_t>(value), settings);
}

/// Like Normalize, but with no unit above M.
std::string FormatLong(std::int64_t value);

}  // namespace Utils

}  // namespace quellmor
