/*
 * Gives small value types for 2D layout and drawing: vectors, side distances, rectangles and
 * transforms. Vec2 arithmetic carries the rest, since a Rect is two corners and an Affine is two
 * axes and an origin. Rectangles are not normalised, so Shrunk and Intersection may return one
 * whose max lies below its min, which Empty reports. Transforms compose from right to left.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/base/Reflect.h"

// Everywhere in the game x points right, y points up and angles are counter-clockwise degrees.
namespace quellmor {

struct Vec2 {
    float x = 0;
    float y = 0;
    QUELLMOR_FIELDS(x, y)

    static constexpr Vec2 All(float value) { return {value, value}; }

    float Length() const { return std::sqrt(SquaredLength()); }
    constexpr float SquaredLength() const { return x * x + y * y; }
    /// The unit vector, or zero for a vector too short to have a direction.
    Vec2 Normalized() const {
        const float length = Length();
        return length > 1e-5f ? *this / length : Vec2{};
    }
    Vec2 Rotated(float degrees) const;

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    // Multiplies x by x and y by y, as scales and fractions need; Dot gives the scalar product.
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;
};

constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

constexpr float Radians(float degrees) {
    return degrees * (std::numbers::pi_v<float> / 180);
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// The fraction is not clamped: from 0 to 10, a fraction of 1.5 gives 15.
template <class T>
constexpr T Lerp(const T& from, const T& to, float fraction) {
    return from + (to - from) * fraction;
}

/// Distances from the four sides of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr Insets() = default;
    constexpr Insets(float all) : Insets(all, all) {}
    // Insets(4, 2) puts 4 on the left and right and 2 on the top and bottom.
    constexpr Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
    constexpr Insets(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}

    constexpr Vec2 Total() const { return {left + right, top + bottom}; }
    constexpr Insets operator*(float factor) const {
        return {left * factor, top * factor, right * factor, bottom * factor};
    }
};

struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }
    static constexpr Rect Spanning(Vec2 a, Vec2 b) {
        return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    }

    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Centre() const { return (min + max) / 2; }
    // A rectangle without area is empty too, so two that only touch have an empty intersection,
    // although Contains counts the edges as inside.
    constexpr bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    /// The point at the given fractions of the width and the height.
    constexpr Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    constexpr bool Contains(const Rect& other) const { return Contains(other.min) && Contains(other.max); }

    constexpr Rect Shrunk(const Insets& by) const {
        // With y up, the bottom inset raises min and the top one lowers max: (0, 0) to (10, 10)
        // shrunk by Insets(1, 2, 3, 4) becomes (1, 4) to (7, 8).
        return {min + Vec2{by.left, by.bottom}, max - Vec2{by.right, by.top}};
    }
    constexpr Rect Intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    // Empty rectangles are not left out: joining with a default one pulls in the point (0, 0).
    constexpr Rect Union(const Rect& other) const {
        return {Spanning(min, other.min).min, Spanning(max, other.max).max};
    }
};

/// A 2D transform, given by where it takes the two unit vectors and the origin.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then rotates, then moves.
    static Affine Of(Vec2 position, float degrees, Vec2 scale) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const float sin = std::sin(Radians(degrees));
        const float cos = std::cos(Radians(degrees));
        return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
    }

    // Leaves the origin out, for offsets and axes, which a move must not change.
    constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }
    // The right-hand transform acts first: (a * b) * p is a * (b * p), up to rounding.
    constexpr Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), *this * inner.origin};
    }

    /// A transform that has been scaled flat has no inverse; it then maps everything to the origin.
    constexpr Affine Inverse() const {
        const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        if (determinant == 0) return {{}, {}, {}};
        Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
        // Needs the inverse axes set above. For a scale of 2 and a move by (10, 0) the axes shrink
        // to 0.5 and the origin becomes (-5, 0), so (14, 0) goes back to (2, 0).
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }

    /// The smallest upright rectangle that holds the transformed one.
    constexpr Rect Bounds(const Rect& rect) const {
        // All four corners count, since a rotation can bring any of them to the edge: a unit
        // square turned by 45 degrees needs about 1.41 each way.
        return Rect::Spanning(*this * rect.min, *this * rect.max)
            .Union(Rect::Spanning(*this * Vec2{rect.min.x, rect.max.y}, *this * Vec2{rect.max.x, rect.min.y}));
    }

    // Compares exactly, so a turn of 90 or 180 degrees built by Of does not pass: its sine and
    // cosine are rounded.
    constexpr bool Upright() const { return xAxis.y == 0 && yAxis.x == 0; }
    float LargestScale() const { return std::sqrt(std::max(xAxis.SquaredLength(), yAxis.SquaredLength())); }
};

// Defined down here because it needs the complete Affine.
inline Vec2 Vec2::Rotated(float degrees) const {
    return Affine::Of({}, degrees, {1, 1}) * *this;
}

}  // namespace quellmor
