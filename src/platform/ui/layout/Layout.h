#pragma once

#include <optional>

#include "platform/base/Geometry.h"

namespace quellmor {

/// Where something sits on one axis: a fraction of the free space, counted from the left or the top.
struct Align {
    float fraction = 0.5f;
    /// Takes the free space instead, unless its size is fixed.
    bool stretch = false;

    static const Align Start, Centre, End, Stretch;
    constexpr bool operator==(const Align&) const = default;
};

inline constexpr Align Align::Start{0}, Align::Centre{0.5f}, Align::End{1}, Align::Stretch{0.5f, true};

struct Anchor {
    Align x;
    Align y;

    static const Anchor TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight;
    /// Across the full width, and across both directions.
    static const Anchor TopEdge, BottomEdge, Fill;
    constexpr bool operator==(const Anchor&) const = default;
};

inline constexpr Anchor Anchor::TopLeft{{0}, {0}}, Anchor::Top{{0.5f}, {0}}, Anchor::TopRight{{1}, {0}};
inline constexpr Anchor Anchor::Left{{0}, {0.5f}}, Anchor::Centre{{0.5f}, {0.5f}}, Anchor::Right{{1}, {0.5f}};
inline constexpr Anchor Anchor::BottomLeft{{0}, {1}}, Anchor::Bottom{{0.5f}, {1}}, Anchor::BottomRight{{1}, {1}};
inline constexpr Anchor Anchor::TopEdge{Align::Stretch, Align::Start},
    Anchor::BottomEdge{Align::Stretch, Align::End};
inline constexpr Anchor Anchor::Fill{Align::Stretch, Align::Stretch};

/// Stack lays its children over one another. Scroll does too, but lets them be as tall as they like.
enum class Flow { Stack, Row, Column, Grid, Scroll };

/// How a widget arranges its children.
struct Layout {
    float gap = 0;
    Insets padding;
    /// Across the flow. Unless it is set, a row centres its children and the other flows stretch theirs.
    std::optional<Align> align;
    /// Along a row or a column, when no child grows.
    Align justify = Align::Start;
    int columns = 1;
    Flow flow = Flow::Stack;
};

/// How a widget is sized and placed in its parent.
struct Placement {
    /// Unset, it takes what its content needs.
    std::optional<float> width;
    std::optional<float> height;
    /// Its share of the space that the others in a row or a column leave.
    float grow = 0;
    /// In place of the parent's `align`.
    std::optional<Align> align;
    /// Takes it out of the flow and pins it to the parent's rectangle, padding and all.
    std::optional<Anchor> anchor;
    Vec2 offset;
    Insets margin;
};

}  // namespace quellmor
