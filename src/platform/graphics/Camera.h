#pragma once

#include "platform/engine/Engine.h"

namespace quellmor {

/// The scene's view of the world. At a zoom of 1 the stage shows a world unit as 100 design units.
struct Camera {
    static Camera& Of(Scene& scene) { return scene.Local<Camera>(); }

    Vec2 centre;
    float zoom = 1;

    /// The world length of a design unit on the screen.
    float Unit() const { return WorldUnitsPerDesignUnit / zoom; }
    /// The size of what the stage shows, in world units.
    Vec2 ViewSize(const Viewport& viewport) const { return viewport.StageSize() * Unit(); }

    Affine WorldToPixels(const Viewport& viewport) const {
        return viewport.StageToPixels() * Affine::Of(centre, 0, Vec2::All(Unit())).Inverse();
    }
};

}  // namespace quellmor
