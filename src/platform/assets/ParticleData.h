#pragma once

#include <string>
#include <vector>

#include "platform/assets/Curve.h"
#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

// The form of content/effects/*.json. Lengths are design units, times seconds, angles degrees.
namespace quellmor {

/// [value], or [low, high] for a value that each particle draws for itself.
using Spread = std::vector<float>;

struct ParticleEmitter {
    std::string picture;
    /// Adds light instead of covering what is behind.
    bool glow = false;
    /// Each particle takes one of these.
    std::vector<Color> colors{Color{}};

    float delay = 0;
    /// Particles born at once, and then each second for the duration.
    int burst = 0;
    float rate = 0;
    float duration = 0;
    Spread lifetime{1};

    /// A particle starts in a box of this size, `radius` further along its direction.
    Vec2 area;
    Spread radius{0};
    Spread direction{0, 360};
    Spread speed{0};
    /// How quickly the speed dies away, per second.
    float drag = 0;
    Vec2 gravity;

    Spread size{16};
    Spread rotation{0};
    Spread spin{0};
    /// Adds the direction to the rotation, for streaks.
    bool pointsOutward = false;
    /// Factors over a particle's life, from time 0 to 1.
    Curve scale{{0, 1}};
    Curve opacity{{0.6f, 1}, {1, 0}};

    QUELLMOR_FIELDS(picture, glow, colors, delay, burst, rate, duration, lifetime, area, radius, direction, speed,
                    drag, gravity, size, rotation, spin, pointsOutward, scale, opacity)
};

struct ParticleData {
    /// Emitters keep up their rate until the effect is stopped, whatever their duration.
    bool loop = false;
    std::vector<ParticleEmitter> emitters;
    QUELLMOR_FIELDS(loop, emitters)
};

}  // namespace quellmor
