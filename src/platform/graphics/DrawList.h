#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/Visual.h"

namespace quellmor {

struct Vertex {
    /// In pixels.
    Vec2 position;
    Vec2 uv;
    /// With the alpha multiplied in; an alpha of zero therefore adds light.
    std::array<std::uint8_t, 4> color;
};

/// One draw call: a stretch of the indices, textured by one atlas page.
struct DrawBatch {
    int page = 0;
    int first = 0;
    int count = 0;
};

/// The triangles of one frame. They are clipped here and all share one blend mode, so only a change of
/// atlas page costs a draw call.
class DrawList {
public:
    void Clear();
    /// Takes a convex polygon of up to four corners.
    void Add(std::span<const Vertex> polygon, int page, const ViewState& view);
    /// Sorts what was added into layers and batches.
    void Finish();

    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const int> Indices() const { return _indices; }
    std::span<const DrawBatch> Batches() const { return _batches; }

private:
    struct Run {
        DrawLayer layer;
        DrawBatch batch;
    };

    void Append(std::span<const Vertex> polygon, int page, DrawLayer layer);

    std::vector<Vertex> _vertices;
    std::vector<int> _unsorted;
    std::vector<Run> _runs;
    std::vector<int> _indices;
    std::vector<DrawBatch> _batches;
};

}  // namespace quellmor
