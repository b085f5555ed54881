#include "core/text/NumberText.h"

#include "core/text/TextFormat.h"
#include "core/util/Rounding.h"

namespace quellmor::Utils {
namespace {

constexpr std::int64_t Thousand = 1000;
constexpr std::int64_t Million = 1'000'000;
constexpr float Billion = 1e9f;
constexpr float Trillion = 1e12f;

std::string InUnits(float hundredfold, float unit, char letter) {
    return TextArgument(std::nearbyint(hundredfold / unit) / RoundMultiplier).Text() + letter;
}

}  // namespace

std::string Normalize(std::int64_t value, NormalizationSettings settings) {
    const auto single = static_cast<float>(value);
    const float hundredfold = single * RoundMultiplier;
    if (single >= Trillion) return InUnits(hundredfold, Trillion, 'T');
    if (single >= Billion) return InUnits(hundredfold, Billion, 'B');
    if (value >= Million) return InUnits(hundredfold, Million, 'M');
    return value < settings.ThousandMinValue ? std::to_string(value) : InUnits(hundredfold, Thousand, 'K');
}

std::string FormatLong(std::int64_t value) {
    if (value < Thousand) return std::to_string(value);
    const auto hundredfold = static_cast<float>(SaturatingMultiply(value, 100));
    return value < Million ? InUnits(hundredfold, Thousand, 'K') : InUnits(hundredfold, Million, 'M');
}

}  // namespace quellmor::Utils
