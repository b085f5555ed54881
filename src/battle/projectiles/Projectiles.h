#pragma once

#include "platform/engine/Object.h"

namespace quellmor {

/// Something that flies from a fighter onto a point and reports its arrival once. Set the target, listen to
/// onComplete, then activate its object: that launches it. It always ends exactly on the target.
class BaseProjectile : public Component {
public:
    /// Usually a fighter's hit point; may be left empty.
    Handle<Object> target;
    Event<> onComplete;

protected:
    void Arrive();

    Vec2 _targetPosition;
    float _t = 0;
};

/// A ballistic arc that leans toward the target.
class Projectile final : public BaseProjectile {
public:
    /// Degrees from straight up.
    float angle = 30;
    /// Seconds of flight.
    float duration = 0.4f;
    /// The launch speed, in world units a second.
    float force = 4;

    void OnEnable() override;
    void OnFixedUpdate() override;
    void OnLateUpdate(float deltaTime) override;

private:
    Vec2 _velocity;
    Vec2 _acceleration;
};

/// A straight line at constant speed.
class ConstantVelocityProjectile final : public BaseProjectile {
public:
    float duration = 0.3f;

    void OnEnable() override;
    void OnFixedUpdate() override;

private:
    Vec2 _velocity;
};

}  // namespace quellmor
