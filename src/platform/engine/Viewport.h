#pragma once

#include "platform/base/Geometry.h"

namespace quellmor {

/// The size of a design unit in the world, where the rules measure distances.
inline constexpr float WorldUnitsPerDesignUnit = 0.01f;

/// How the game fits its window. The stage is always 540 design units wide; a tall window makes it taller
/// than 960, up to a limit, and whatever is left over on any side is margin. Pixels count from the top left.
struct Viewport {
    static constexpr Vec2 DesignSize{540, 960};
    static constexpr float TallestStage = 1280;

    Vec2 pixels = DesignSize;

    /// Pixels to a design unit.
    float Scale() const { return std::min(pixels.x / DesignSize.x, pixels.y / DesignSize.y); }
    Vec2 StageSize() const { return {DesignSize.x, std::min(pixels.y / Scale(), TallestStage)}; }
    Rect StagePixels() const { return Rect::Around(pixels / 2, StageSize() * Scale()); }
    /// From design units around the stage's centre to pixels.
    Affine StageToPixels() const { return {{Scale(), 0}, {0, -Scale()}, pixels / 2}; }
};

}  // namespace quellmor
