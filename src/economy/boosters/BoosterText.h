#pragma once

#include <cstdint>
#include <string>

#include "core/config/RewardConfiguration.h"

namespace quellmor::Boosters {

/// A slot's countdown: the whole minutes while more than a minute is left ("40m"), then the seconds ("45s").
std::string SlotTimeText(float secondsLeft);
/// The popup's "HH:mm:ss". The hours run on past a day, which stacked claims can reach.
std::string TimeLeftText(float secondsLeft);
/// The duration in whole minutes, halves going to the even neighbour, as the description takes it.
std::int64_t DurationMinutes(const BoosterDefinition& booster);
/// What one claim costs at this stage.
std::int64_t Price(const BoosterDefinition& booster, int stage);

}  // namespace quellmor::Boosters
