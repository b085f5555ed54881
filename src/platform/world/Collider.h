#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "platform/engine/Object.h"

namespace quellmor {

/// One bit for each layer.
using LayerMask = std::uint32_t;

/// An upright box or a circle that queries can hit while it is running. It follows its object's position and
/// scale; nothing pushes anything.
class Collider : public Component {
public:
    enum class Shape { Box, Circle };

    Shape shape = Shape::Box;
    /// A circle's diameter is the width.
    Vec2 size{1, 1};
    Vec2 offset;
    int layer = 0;

    /// The player pressed on it, with no part of the interface in the way.
    Event<> onPressed;

    bool InLayers(LayerMask mask) const { return (mask >> layer & 1) != 0; }
    Rect WorldBounds() const;
    bool Overlaps(const Collider& other) const;
    /// How far along a ray of unit direction the shape begins; 0 from inside it.
    std::optional<float> DistanceAlong(Vec2 origin, Vec2 direction) const;

    void OnEnable() override;
    void OnDisable() override;
};

struct RaycastHit {
    Handle<Collider> collider;
    Vec2 point;
    float distance = 0;
};

namespace Physics {

/// World units per second squared.
inline constexpr Vec2 Gravity{0, -9.81f};

inline constexpr int IgnoreRaycastLayer = 2;
inline constexpr LayerMask DefaultLayers = ~(LayerMask{1} << IgnoreRaycastLayer);

/// The running colliders, oldest first.
const std::vector<Collider*>& Colliders(Scene& scene);

/// The first collider along the ray. Of several equally near, the one whose centre is closest to the hit wins.
std::optional<RaycastHit> Raycast(Scene& scene, Vec2 origin, Vec2 direction,
                                  float distance = std::numeric_limits<float>::infinity(),
                                  LayerMask layers = DefaultLayers);

/// The collider under a point, which is what a ray from the camera hits.
inline std::optional<RaycastHit> AtPoint(Scene& scene, Vec2 point, LayerMask layers = DefaultLayers) {
    return Raycast(scene, point, {1, 0}, 0, layers);
}

}  // namespace Physics
}  // namespace quellmor
