#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace quellmor {

/// A small seeded generator (SplitMix64). The standard distributions differ between libraries; these draws
/// repeat exactly everywhere. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    std::uint64_t NextBits() {
        std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        return bits ^ bits >> 31;
    }

    /// In [min, max), or min when the two are equal.
    int Next(int min, int max) {
        if (min > max) throw std::out_of_range("The lower bound of a random draw is above the upper one");
        const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
        return static_cast<int>(min + static_cast<std::int64_t>((NextBits() >> 32) * span >> 32));
    }
    int Next(int max) { return Next(0, max); }

    /// In [0, 1).
    double NextDouble() { return static_cast<double>(NextBits() >> 11) * 0x1p-53; }

    /// A random (version 4) GUID.
    std::string NextUuid();

private:
    std::uint64_t _state;
};

}  // namespace quellmor
