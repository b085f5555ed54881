/*
 * Averages the live targets by weight, clamps that point to the limits, measures how far the
 * targets spill past an unzoomed view around it, then eases the scene camera's centre and zoom by
 * one shared step.
 */
#include "platform/world/FollowCamera.h"

#include <ranges>

#include "platform/graphics/Camera.h"

namespace quellmor {

void FollowCamera::OnLateUpdate(float deltaTime) {
    auto followed = targets | std::views::filter([](const CameraTarget& target) {
                        return target.weight > 0 && target.object && target.object->ActiveInScene();
                    });
    // The camera then stays put, and the division by the summed weight is never reached with zero.
    if (followed.empty()) return;

    Vec2 sum;
    float weight = 0;
    for (const CameraTarget& target : followed) {
        sum += target.object->WorldPosition() * target.weight;
        weight += target.weight;
    }
    const Vec2 wanted = sum / weight + offset;
    const Vec2 centre{std::clamp(wanted.x, limits.min.x, limits.max.x),
                      std::clamp(wanted.y, limits.min.y, limits.max.y)};

    const Vec2 halfView = Camera{}.ViewSize(GetEngine().viewport) / 2;
    // Starting at 1 means the view never zooms in. A target 14 away with radius 1 and a half view
    // of 10 gives 1.5, so a zoom of 0.67 unless widestZoom is larger.
    float overflow = 1;
    for (const CameraTarget& target : followed) {
        const Vec2 away = target.object->WorldPosition() - centre;
        overflow = std::max({overflow, (std::abs(away.x) + target.radius) / halfView.x,
                             (std::abs(away.y) + target.radius) / halfView.y});
    }

    Camera& camera = Camera::Of(GetScene());
    const float step = lag > 0 ? 1 - std::exp(-deltaTime / lag) : 1;
    camera.centre = Lerp(camera.centre, centre, step);
    camera.zoom = Lerp(camera.zoom, std::max(1 / overflow, widestZoom), step);
}

}  // namespace quellmor
