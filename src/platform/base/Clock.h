#pragma once

#include <atomic>
#include <cstdint>

namespace quellmor {

/// The wall clock and the time zone. Times are Unix milliseconds in UTC. Any thread may read it.
class Clock {
public:
    virtual ~Clock() = default;

    virtual std::int64_t Now() const = 0;
    /// How many milliseconds the local time is ahead of UTC at the given moment.
    virtual std::int64_t LocalOffset(std::int64_t time) const = 0;
};

class SystemClock final : public Clock {
public:
    std::int64_t Now() const override;
    std::int64_t LocalOffset(std::int64_t time) const override;
};

/// A clock that moves only when it is told to.
class ManualClock final : public Clock {
public:
    /// Monday 2026-01-05, 12:00 UTC.
    static constexpr std::int64_t DefaultStart = 1'767'614'400'000;

    std::int64_t Now() const override { return _microseconds / 1000; }
    std::int64_t LocalOffset(std::int64_t) const override { return localOffset; }

    void Set(std::int64_t time) { _microseconds = time * 1000; }
    void Advance(double seconds);

    std::int64_t localOffset = 0;

private:
    std::atomic<std::int64_t> _microseconds = DefaultStart * 1000;
};

}  // namespace quellmor
