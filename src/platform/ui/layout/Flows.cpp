/*
 * Measures and arranges a widget's children for each flow. Anchored children stay out of the flow;
 * for the rest, MeasureFlow finds the room they need at a given width, and ArrangeFlow cuts a
 * rectangle into an area for each. Both take row widths and grid row heights from the same
 * helpers, so that measuring and arranging agree. Place settles a child's size and position within
 * its area and calls its Arrange, which carries the layout one level down. Lengths along a flow
 * include the children's margins, and y grows upwards.
 */
#include "platform/ui/layout/Flows.h"

#include <numeric>
#include <vector>

#include "platform/ui/layout/Widget.h"

namespace quellmor {
namespace {

using Widgets = std::vector<Widget*>;
using Lengths = std::vector<float>;

Widgets InFlow(std::span<Widget* const> children) {
    Widgets flowing;
    std::ranges::copy_if(children, std::back_inserter(flowing),
                         [](Widget* child) { return !child->GetPlacement().anchor; });
    return flowing;
}

Vec2 OuterSize(Widget& child, float maxWidth) {
    const Vec2 margin = child.GetPlacement().margin.Total();
    return child.Measure(std::max(0.0f, maxWidth - margin.x)) + margin;
}

// Empty is a case of its own because size() - 1 is unsigned and would wrap. Lengths 10, 20 and 30
// with a gap of 5 give 70.
float Total(const Lengths& lengths, float gap) {
    return lengths.empty() ? 0 : std::reduce(lengths.begin(), lengths.end()) + gap * (lengths.size() - 1);
}

Lengths Natural(const Widgets& children, float maxWidth, float Vec2::*axis) {
    Lengths lengths;
    for (Widget* child : children) lengths.push_back(OuterSize(*child, maxWidth).*axis);
    return lengths;
}

/// Children that grow share whatever the others leave, however much they would have liked.
void ShareRest(const Widgets& children, Lengths& lengths, float room, float gap) {
    float shares = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        shares += children[i]->GetPlacement().grow;
        // Cleared before Total is taken, so that rest is what the other children and the gaps
        // leave. With room 270, gap 10, one child of 50 and two that grow by 1 and 3, rest is 200
        // and they get 50 and 150.
        if (children[i]->GetPlacement().grow > 0) lengths[i] = 0;
    }
    const float rest = std::max(0.0f, room - Total(lengths, gap));
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (const float grow = children[i]->GetPlacement().grow; grow > 0) lengths[i] = rest * grow / shares;
    }
}

/// A row that is too long takes the excess from the children whose width is not fixed.
Lengths RowWidths(const Widgets& children, float width, float gap) {
    Lengths widths = Natural(children, width, &Vec2::x);
    ShareRest(children, widths, width, gap);

    const float excess = Total(widths, gap) - width;
    float flexible = 0;
    for (std::size_t i = 0; i < children.size(); ++i) flexible += children[i]->GetPlacement().width ? 0 : widths[i];
    // The second test also keeps the division below from a zero: a row of fixed widths simply
    // overflows.
    if (excess <= 0 || flexible <= 0) return widths;
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Each flexible child loses the same proportion. At width 200 without gaps, a fixed 80
        // beside flexible 100 and 60 is 40 too long, so the factor is 0.75 and they become 75 and
        // 45.
        if (!children[i]->GetPlacement().width) widths[i] *= std::max(0.0f, 1 - excess / flexible);
    }
    return widths;
}

float CellWidth(const Layout& layout, float width) {
    return (width - layout.gap * (layout.columns - 1)) / layout.columns;
}

Lengths GridRowHeights(const Layout& layout, const Widgets& children, float width) {
    // Rounds up, so that a last row that is not full still counts: 7 children in 3 columns make 3
    // rows. The column count divides here and in CellWidth, so it must be at least 1.
    Lengths heights((children.size() + layout.columns - 1) / layout.columns);
    for (std::size_t i = 0; i < children.size(); ++i) {
        float& height = heights[i / layout.columns];
        height = std::max(height, OuterSize(*children[i], CellWidth(layout, width)).y);
    }
    return heights;
}

float Largest(const Lengths& lengths) {
    return lengths.empty() ? 0 : std::ranges::max(lengths);
}

void Place(Widget& child, const Rect& area, Anchor anchor) {
    const Placement& placement = child.GetPlacement();
    const Rect room = area.Shrunk(placement.margin);
    const Vec2 space{std::max(0.0f, room.Size().x), std::max(0.0f, room.Size().y)};

    Vec2 size;
    // A fixed size is taken as it is, even if it is larger than the space; a measured one is cut
    // to the space.
    size.x = placement.width.value_or(anchor.x.stretch ? space.x : std::min(space.x, child.Measure(space.x).x));
    // Measured at the width just chosen, because a wrapped text grows taller as it gets narrower.
    // The width must therefore be settled first.
    size.y = placement.height.value_or(anchor.y.stretch ? space.y : std::min(space.y, child.Measure(size.x).y));
    // The vertical fraction counts from the top while y grows upwards, hence 1 - fraction. In a
    // room 100 high, a child of 40 with fraction 0 starts 60 above the bottom and touches the top.
    const Vec2 corner = room.min + (room.Size() - size) * Vec2{anchor.x.fraction, 1 - anchor.y.fraction};
    child.Arrange({corner, corner + size});
}

Align Across(const Layout& layout, const Widget& child) {
    return child.GetPlacement().align.value_or(
        layout.align.value_or(layout.flow == Flow::Row ? Align::Centre : Align::Stretch));
}

void ArrangeRow(const Layout& layout, const Widgets& children, const Rect& inner) {
    const Lengths widths = RowWidths(children, inner.Size().x, layout.gap);
    float x = inner.min.x + (inner.Size().x - Total(widths, layout.gap)) * layout.justify.fraction;
    // The step uses the width of the child just placed and only then moves i on.
    for (std::size_t i = 0; i < children.size(); x += widths[i++] + layout.gap) {
        Place(*children[i], {{x, inner.min.y}, {x + widths[i], inner.max.y}},
              {Align::Stretch, Across(layout, *children[i])});
    }
}

// Fills from the top down. Unlike a row, a column is not squeezed when it is too long: with
// justify at Start it runs out past the bottom.
void ArrangeColumn(const Layout& layout, const Widgets& children, const Rect& inner) {
    Lengths heights = Natural(children, inner.Size().x, &Vec2::y);
    ShareRest(children, heights, inner.Size().y, layout.gap);
    float y = inner.max.y - (inner.Size().y - Total(heights, layout.gap)) * layout.justify.fraction;
    for (std::size_t i = 0; i < children.size(); y -= heights[i++] + layout.gap) {
        Place(*children[i], {{inner.min.x, y - heights[i]}, {inner.max.x, y}},
              {Across(layout, *children[i]), Align::Stretch});
    }
}

void ArrangeGrid(const Layout& layout, const Widgets& children, const Rect& inner) {
    const float width = CellWidth(layout, inner.Size().x);
    const Lengths heights = GridRowHeights(layout, children, inner.Size().x);
    float y = inner.max.y;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const std::size_t row = i / layout.columns;
        const std::size_t column = i % layout.columns;
        // The first child of a later row moves y down by the height of the row above, so children
        // must be visited in order.
        if (row > 0 && column == 0) y -= heights[row - 1] + layout.gap;
        const float x = inner.min.x + column * (width + layout.gap);
        const Align align = Across(layout, *children[i]);
        Place(*children[i], {{x, y - heights[row]}, {x + width, y}}, {align, align});
    }
}

void ArrangeStack(const Layout& layout, const Widgets& children, const Rect& inner) {
    for (Widget* child : children) {
        Rect area = inner;
        // The area reaches down as far as the child needs, with its top kept in place. A child of
        // 250 in an inner rectangle from 0 to 100 gets an area from -150 to 100; a shorter one
        // keeps the whole rectangle.
        if (layout.flow == Flow::Scroll)
            area.min.y = std::min(area.min.y, area.max.y - OuterSize(*child, inner.Size().x).y);
        const Align align = Across(layout, *child);
        Place(*child, area, {align, align});
    }
}

}  // namespace

Vec2 MeasureFlow(const Layout& layout, std::span<Widget* const> children, float maxWidth) {
    const Widgets flowing = InFlow(children);
    if (layout.flow == Flow::Grid) return {maxWidth, Total(GridRowHeights(layout, flowing, maxWidth), layout.gap)};

    const Lengths widths = Natural(flowing, maxWidth, &Vec2::x);
    if (layout.flow != Flow::Row) {
        const Lengths heights = Natural(flowing, maxWidth, &Vec2::y);
        return {Largest(widths), layout.flow == Flow::Column ? Total(heights, layout.gap) : Largest(heights)};
    }

    // Heights are taken at the widths that the row will really hand out, but the width returned is
    // the natural one, so a growing child still asks for its own room.
    const Lengths given = RowWidths(flowing, maxWidth, layout.gap);
    float height = 0;
    for (std::size_t i = 0; i < flowing.size(); ++i) height = std::max(height, OuterSize(*flowing[i], given[i]).y);
    return {std::min(maxWidth, Total(widths, layout.gap)), height};
}

void ArrangeFlow(const Layout& layout, std::span<Widget* const> children, const Rect& rect) {
    for (Widget* child : children) {
        if (const auto& anchor = child->GetPlacement().anchor) Place(*child, rect, *anchor);
    }
    const Widgets flowing = InFlow(children);
    const Rect inner = rect.Shrunk(layout.padding);
    switch (layout.flow) {
        case Flow::Row: return ArrangeRow(layout, flowing, inner);
        case Flow::Column: return ArrangeColumn(layout, flowing, inner);
        case Flow::Grid: return ArrangeGrid(layout, flowing, inner);
        case Flow::Stack:
        case Flow::Scroll: return ArrangeStack(layout, flowing, inner);
    }
}

}  // namespace quellmor
