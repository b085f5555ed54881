#pragma once

#include <cstdint>
#include <string>

namespace quellmor::Rewards {

/// A booster's duration in whole minutes as its row shows it, "{0}m", with halves going to the even neighbour.
std::string BoosterDurationText(std::int64_t durationSeconds);

/// Arena points are shown as a whole number, cut toward zero.
std::int64_t EmblemPointsShown(float value);

}  // namespace quellmor::Rewards
