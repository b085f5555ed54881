#pragma once

#include <vector>

#include "platform/engine/Object.h"

namespace quellmor {

struct CameraTarget {
    Handle<Object> object;
    float weight = 1;
    /// The room to keep around it, in world units.
    float radius = 1;
};

/// Eases the scene's camera toward the weighted centre of a group of targets, and zooms out as far as it may
/// to keep them all in view. Targets that are destroyed or inactive are passed over.
class FollowCamera final : public Component {
public:
    std::vector<CameraTarget> targets;
    /// Where the camera looks, from the group's centre.
    Vec2 offset;
    /// The camera's centre stays inside; a flat rectangle locks an axis.
    Rect limits{Vec2::All(-1e6f), Vec2::All(1e6f)};
    float widestZoom = 1;
    /// The seconds in which about two thirds of the way are covered.
    float lag = 0.4f;

    void OnLateUpdate(float deltaTime) override;
};

}  // namespace quellmor
