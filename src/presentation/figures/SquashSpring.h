#pragma once

#include "platform/base/Geometry.h"
#include "platform/engine/Component.h"

namespace quellmor {

/// Squashes its object and lets it wobble back to rest, as if it were soft. It writes the object's own scale and
/// keeps the sign that each axis has there, so a mirroring and whatever a clip poses stay as they are. At rest it
/// stops updating.
class SquashSpring final : public Component {
public:
    /// The size of the object's scale at rest.
    Vec2 rest{1, 1};
    /// Per second squared, and per second.
    float stiffness = 420;
    float damping = 13;

    /// Widens and flattens the object at that rate, per second; a negative one stretches it up.
    void Kick(float speed);
    bool AtRest() const { return !Enabled(); }

    void OnCreate() override { SetEnabled(false); }
    void OnUpdate(float deltaTime) override;

private:
    void Apply();

    float _squash = 0;
    float _speed = 0;
};

}  // namespace quellmor
