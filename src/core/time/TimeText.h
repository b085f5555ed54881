#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quellmor {

class Clock;

namespace Utils {

inline constexpr std::int64_t Millis = 1000;
inline constexpr std::int64_t MinuteMillis = 60 * Millis;
inline constexpr std::int64_t HourMillis = 60 * MinuteMillis;
inline constexpr std::int64_t DayMillis = 24 * HourMillis;
inline constexpr float MillisFloat = 1000;
inline constexpr float SecToMinutesMultiplier = 1.0f / 60;
inline constexpr float SecToHoursMultiplier = 1.0f / 3600;
inline constexpr float SecToDaysMultiplier = 1.0f / 86400;
inline constexpr std::string_view DayFormat = "yyyy-MM-dd";
inline constexpr std::string_view TimeFormat = "HH:mm";

/// Writes a moment in UTC. The letters y, M, d, H, m and s stand for its fields, as in "dd/MM/yy HH:mm:ss".
std::string FormatTime(std::int64_t millis, std::string_view pattern);
/// The UTC day, which is the key of the daily reset.
std::string DayString(std::int64_t millis);

/// The time since the local day began, negated; add DayMillis for the time until the next one.
std::int64_t RealtimeTillMidnight(const Clock& clock);

/// The largest whole unit of a duration, in two digits at least: "01d", "05h", "00s".
std::string FormatDays(std::int64_t durationMillis);
/// The same without leading zeros: "1d", "5h", "0s".
std::string FormatDaysPretty(int durationSeconds);
/// "26h 2m 3s", leaving out the units that are zero.
std::string GetTotalHoursFormat(std::int64_t durationMillis);

}  // namespace Utils

}  // namespace quellmor
