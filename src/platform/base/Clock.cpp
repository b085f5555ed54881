#include "platform/base/Clock.h"

#include <chrono>
#include <ctime>

#include "platform/base/Numbers.h"

namespace quellmor {

std::int64_t SystemClock::Now() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t SystemClock::LocalOffset(std::int64_t time) const {
    const std::time_t seconds = time / 1000;
    // Unlike localtime, localtime_r need not look at the zone again, and the device may have moved to another.
    tzset();
    std::tm local{};
    return localtime_r(&seconds, &local) ? local.tm_gmtoff * 1000 : 0;
}

void ManualClock::Advance(double seconds) {
    _microseconds += RoundToInt<std::int64_t>(seconds * 1e6);
}

}  // namespace quellmor
