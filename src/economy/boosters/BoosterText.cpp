/*
 * Turns a booster's remaining time, duration and price into what the views show, without keeping
 * any state.
 */
#include "economy/boosters/BoosterText.h"

#include <fmt/core.h>

#include "platform/base/Numbers.h"

namespace quellmor::Boosters {

std::string SlotTimeText(float secondsLeft) {
    const auto seconds = Saturate<std::int64_t>(secondsLeft);
    // The unrounded time decides: 60.5 seconds gives "01m", while exactly 60 still gives "60s".
    if (secondsLeft > 60) return fmt::format("{:02}m", seconds / 60);
    return fmt::format("{:02}s", seconds);
}

std::string TimeLeftText(float secondsLeft) {
    const std::int64_t seconds = secondsLeft > 0 ? Saturate<std::int64_t>(secondsLeft) : 0;
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::int64_t DurationMinutes(const BoosterDefinition& booster) {
    // 90 seconds are 1.5 minutes and give 2; 150 are 2.5 and also give 2.
    return RoundToInt<std::int64_t>(static_cast<double>(booster.duration) / 60);
}

std::int64_t Price(const BoosterDefinition& booster, int stage) {
    return SaturatingMultiply(booster.price, booster.isStageMultiplied ? std::int64_t{stage} : 1);
}

}  // namespace quellmor::Boosters
