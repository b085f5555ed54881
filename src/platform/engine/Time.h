#pragma once

#include <cstdint>

namespace quellmor {

/// The frame clock, in seconds. Game time is real time multiplied by the scale.
struct Time {
    static constexpr double FixedSeconds = 0.02;
    /// The fixed step in the single precision of the rules.
    static constexpr float FixedDelta = FixedSeconds;
    /// A longer frame, such as the one after the machine slept, counts as this much game time.
    static constexpr double LongestFrame = 0.25;
    /// Sums of frame times may fall this far short of the moment they are meant to reach.
    static constexpr double Tolerance = 1e-6;

    float scale = 1;
    /// The game time of the current frame.
    float delta = 0;
    float realDelta = 0;
    double real = 0;
    double game = 0;
    std::uint64_t frame = 0;
};

}  // namespace quellmor
