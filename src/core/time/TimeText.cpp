/*
 * Turns Unix times and durations into text, with dates in UTC. FormatTime reads a pattern run by
 * run, and Field supplies the number for each run. FormatDays reuses it by treating a duration
 * under a day as a time on the first day of the epoch.
 */
#include "core/time/TimeText.h"

#include <chrono>
#include <optional>

#include <fmt/core.h>

#include "platform/base/Clock.h"
#include "platform/base/Numbers.h"

namespace quellmor::Utils {
namespace {

namespace chrono = std::chrono;

// Floor rounds down before the epoch as well: -1 gives -86400000, where plain division would give
// 0.
std::int64_t StartOfDay(std::int64_t millis) {
    return chrono::floor<chrono::days>(chrono::milliseconds(millis)).count() * DayMillis;
}

// Case matters, M for month and m for minute. Other characters give nullopt, and FormatTime copies
// them as they stand.
std::optional<std::int64_t> Field(std::int64_t millis, char letter, std::size_t width) {
    const std::int64_t dayStart = StartOfDay(millis);
    const chrono::year_month_day date{chrono::sys_days(chrono::days(dayStart / DayMillis))};
    switch (letter) {
        case 'y': return width > 2 ? int{date.year()} : int{date.year()} % 100;
        case 'M': return unsigned{date.month()};
        case 'd': return unsigned{date.day()};
        case 'H': return (millis - dayStart) / HourMillis;
        case 'm': return (millis - dayStart) / MinuteMillis % 60;
        case 's': return (millis - dayStart) / Millis % 60;
        default: return std::nullopt;
    }
}

std::int64_t Floor(float value) {
    return Saturate<std::int64_t>(std::floor(value));
}

}  // namespace

std::string FormatTime(std::int64_t millis, std::string_view pattern) {
    std::string text;
    while (!pattern.empty()) {
        // A run of one repeated character sets both the field and its width: for 5400000, "HH:mm"
        // gives 01, the colon and 30.
        const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
        const std::optional<std::int64_t> field = Field(millis, run.front(), run.size());
        text += field ? fmt::format("{:0{}}", *field, run.size()) : std::string(run);
        pattern.remove_prefix(run.size());
    }
    return text;
}

std::string DayString(std::int64_t millis) {
    return FormatTime(millis, DayFormat);
}

std::int64_t RealtimeTillMidnight(const Clock& clock) {
    const std::int64_t now = clock.Now();
    const std::int64_t offsetNow = clock.LocalOffset(now);
    const std::int64_t localMidnight = StartOfDay(now + offsetNow);
    // On the day the clocks change, midnight had another offset than now has.
    return localMidnight - clock.LocalOffset(localMidnight - offsetNow) - now;
}

std::string FormatDays(std::int64_t durationMillis) {
    const float seconds = static_cast<float>(durationMillis) / MillisFloat;
    if (const std::int64_t days = Floor(seconds / 86400); days > 0) return fmt::format("{:02}d", days);
    // The unit is added outside the pattern, where an m or s would be read as part of a field.
    // 5400000 is 1.5 hours and gives 01h.
    if (Floor(seconds / 3600) > 0) return FormatTime(durationMillis, "HH") + 'h';
    if (Floor(seconds / 60) > 0) return FormatTime(durationMillis, "mm") + 'm';
    return FormatTime(durationMillis, "ss") + 's';
}

std::string FormatDaysPretty(int durationSeconds) {
    constexpr std::pair<float, char> Units[] = {
        {SecToDaysMultiplier, 'd'}, {SecToHoursMultiplier, 'h'}, {SecToMinutesMultiplier, 'm'}};
    for (const auto& [perSecond, letter] : Units) {
        // 5400 seconds are 0.0625 days, which floors to 0, and then 1.5 hours, so the text is 1h.
        // Zero and negative durations fall through to seconds.
        const std::int64_t count = Floor(static_cast<float>(durationSeconds) * perSecond);
        if (count > 0) return fmt::format("{}{}", count, letter);
    }
    return fmt::format("{}s", durationSeconds);
}

std::string GetTotalHoursFormat(std::int64_t durationMillis) {
    constexpr std::pair<std::int64_t, char> Units[] = {{HourMillis, 'h'}, {MinuteMillis, 'm'}, {Millis, 's'}};
    std::string text;
    // Below zero the rest of a negative hour would read as nearly a whole one.
    std::int64_t rest = std::max<std::int64_t>(durationMillis, 0);
    // Units with a count of zero are left out: 3605000 gives "1h 5s", and less than a second gives
    // empty text. Hours are not split into days, so 90000000 gives 25h.
    for (const auto& [unit, letter] : Units) {
        const std::int64_t count = Floor(static_cast<float>(rest) / static_cast<float>(unit));
        rest -= SaturatingMultiply(count, unit);
        if (count > 0) text += fmt::format("{}{}{}", text.empty() ? "" : " ", count, letter);
    }
    return text;
}

}  // namespace quellmor::Utils
