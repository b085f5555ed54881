#pragma once

#include <vector>

#include "platform/engine/Object.h"
#include "platform/world/Collider.h"

namespace quellmor {

/// The crystal's area: an ellipse on the ground, in world units, as flat as the ground is seen. At each fixed
/// step it reports the markers of its layer whose centres have come in and those that have gone out; a marker
/// that stops running has gone out. The objects it names are keys only and may be gone already.
class CrystalArea final : public Component {
public:
    /// The half-axes, in world units.
    Vec2 radii{1, 0.4f};
    int layer = Physics::IgnoreRaycastLayer;

    Event<const Object*> onCollisionEnter;
    Event<const Object*> onCollisionExit;

    bool Contains(Vec2 point) const;

    void OnFixedUpdate() override;
    void OnDestroy() override;

private:
    struct Inside {
        const Object* key;
        Handle<Collider> marker;
    };
    std::vector<Inside> _inside;
};

}  // namespace quellmor
