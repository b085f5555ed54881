/*
 * Collects a frame's polygons as triangles and orders them for drawing. Add clips a polygon and
 * Append stores it as indices in a run, a stretch with one layer and one page. Finish then sorts
 * the runs and joins neighbours on the same page into batches. A frame goes through Clear, the
 * Adds and one Finish, in that order, since Finish appends to whatever indices and batches are
 * there.
 */
#include "platform/graphics/DrawList.h"

#include <algorithm>

namespace quellmor {
namespace {

/// A quad gains at most one corner from each side of the clip rectangle.
struct Polygon {
    std::array<Vertex, 8> corners;
    std::size_t count = 0;

    void Add(const Vertex& corner) {
        if (count < corners.size()) corners[count++] = corner;
    }
    std::span<const Vertex> View() const { return {corners.data(), count}; }
};

/// Keeps the part whose position along `normal` is at least `limit`.
Polygon Cut(std::span<const Vertex> corners, Vec2 normal, float limit) {
    Polygon kept;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vertex& from = corners[i];
        const Vertex& to = corners[(i + 1) % corners.size()];
        const float fromDepth = Dot(from.position, normal) - limit;
        const float toDepth = Dot(to.position, normal) - limit;
        if (fromDepth >= 0) kept.Add(from);
        if ((fromDepth >= 0) != (toDepth >= 0)) {
            // The depths have different signs here, so the divisor is never zero. With a limit of
            // 10, an edge from 6 to 14 has depths -4 and 4 and is cut at t = 0.5. The new corner
            // takes its colour from one end, which suits polygons of a single colour.
            const float t = fromDepth / (fromDepth - toDepth);
            kept.Add({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), from.color});
        }
    }
    return kept;
}

}  // namespace

void DrawList::Clear() {
    _vertices.clear();
    _unsorted.clear();
    _runs.clear();
    _indices.clear();
    _batches.clear();
}

void DrawList::Add(std::span<const Vertex> polygon, int page, const ViewState& view) {
    const Rect& clip = view.clip;
    if (std::ranges::all_of(polygon, [&](const Vertex& corner) { return clip.Contains(corner.position); })) {
        return Append(polygon, page, view.layer);
    }
    Polygon cut = Cut(polygon, {1, 0}, clip.min.x);
    // An upper bound is a lower bound along the opposite normal: -x >= -max.x.
    cut = Cut(cut.View(), {-1, 0}, -clip.max.x);
    cut = Cut(cut.View(), {0, 1}, clip.min.y);
    cut = Cut(cut.View(), {0, -1}, -clip.max.y);
    if (cut.count >= 3) Append(cut.View(), page, view.layer);
}

void DrawList::Append(std::span<const Vertex> polygon, int page, DrawLayer layer) {
    if (_runs.empty() || _runs.back().layer != layer || _runs.back().batch.page != page) {
        _runs.push_back({layer, {page, static_cast<int>(_unsorted.size())}});
    }
    const int first = static_cast<int>(_vertices.size());
    _vertices.insert(_vertices.end(), polygon.begin(), polygon.end());
    // A fan around the first corner, which needs a convex polygon: four corners give 0 1 2 and 0 2
    // 3.
    for (int corner = 2; corner < std::ssize(polygon); ++corner) {
        for (const int index : {first, first + corner - 1, first + corner}) _unsorted.push_back(index);
        _runs.back().batch.count += 3;
    }
}

void DrawList::Finish() {
    // The sort must be stable, because within a layer the order of adding decides what covers
    // what.
    std::ranges::stable_sort(_runs, {}, &Run::layer);
    for (const auto& [layer, run] : _runs) {
        // Only the page matters here, so runs from different layers can share a batch.
        if (_batches.empty() || _batches.back().page != run.page) {
            _batches.push_back({run.page, static_cast<int>(_indices.size())});
        }
        _indices.insert(_indices.end(), _unsorted.begin() + run.first, _unsorted.begin() + run.first + run.count);
        _batches.back().count += run.count;
    }
}

}  // namespace quellmor
