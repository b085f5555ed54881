#include "core/text/NumberText.h"

#include <array>
#include <utility>

#include "core/text/TextFormat.h"
#include "core/util/Rounding.h"

namespace quellmor::Utils {
namespace {

constexpr std::int64_t Thousand = 1000;
constexpr std::int64_t Million = 1'000'000;
/// From the billion on, the unit is chosen by the value in single precision. With Qa and Qi the largest 64-bit
/// value still reads in four digits at most, and single precision never shows its error in them.
constexpr std::array<std::pair<float, const char*>, 4> LargeUnits{
    {{1e18f, "Qi"}, {1e15f, "Qa"}, {1e12f, "T"}, {1e9f, "B"}}};

std::string InUnits(float hundredfold, float unit, std::string_view letters) {
    return TextArgument(std::nearbyint(hundredfold / unit) / RoundMultiplier).Text() + std::string(letters);
}

}  // namespace

std::string Normalize(std::int64_t value, NormalizationSettings settings) {
    const auto single = static_cast<float>(value);
    const float hundredfold = single * RoundMultiplier;
    for (const auto& [unit, letters] : LargeUnits) {
        if (single >= unit) return InUnits(hundredfold, unit, letters);
    }
    if (value >= Million) return InUnits(hundredfold, Million, "M");
    return value < settings.ThousandMinValue ? std::to_string(value) : InUnits(hundredfold, Thousand, "K");
}

std::string FormatLong(std::int64_t value) {
    if (value < Thousand) return std::to_string(value);
    const auto hundredfold = static_cast<float>(SaturatingMultiply(value, 100));
    return value < Million ? InUnits(hundredfold, Thousand, "K") : InUnits(hundredfold, Million, "M");
}

}  // namespace quellmor::Utils
