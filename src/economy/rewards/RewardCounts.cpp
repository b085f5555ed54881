/*
 * Turns raw reward figures into what the player reads: 150 seconds is 2.5 minutes and gives "2m",
 * and -2.7 points give -2.
 */
#include "economy/rewards/RewardCounts.h"

#include <cmath>

#include "core/text/TextFormat.h"
#include "platform/base/Numbers.h"

namespace quellmor::Rewards {

std::string BoosterDurationText(std::int64_t durationSeconds) {
    return FormatText("{0}m", {RoundToInt<std::int64_t>(static_cast<double>(durationSeconds) / 60)});
}

std::int64_t EmblemPointsShown(float value) {
    return Saturate<std::int64_t>(std::trunc(value));
}

}  // namespace quellmor::Rewards
