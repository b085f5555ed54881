/*
 * Flies an object by fixed steps until its duration is used up, then puts it on the last known
 * target position, disables the component and raises the completion event. Enabling works out the
 * velocity; without a target the flight counts as over, so the first fixed step ends it.
 */
#include "battle/projectiles/Projectiles.h"

#include <cmath>
#include <numbers>

#include "core/util/SceneHelpers.h"
#include "platform/engine/Time.h"

namespace quellmor {

void BaseProjectile::Arrive() {
    Owner().SetWorldPosition(_targetPosition);
    if (!Enabled()) return;
    // Disabled before the event, so that a listener that enables it again is not undone.
    SetEnabled(false);
    onComplete.Raise();
}

void Projectile::OnEnable() {
    if (!target) {
        _t = duration;
        return;
    }
    _t = 0;
    _targetPosition = target->WorldPosition();
    const Vec2 from = Owner().WorldPosition();
    const float lean = angle * std::numbers::pi_v<float> / 180;
    const float side = from.x <= _targetPosition.x ? 1.0f : -1.0f;
    // At 30 degrees and force 4, a target to the right gives about (2, 3.46).
    _velocity = Vec2{side * std::sin(lean), std::cos(lean)} * force;
    _acceleration = Utils::Acceleration(_velocity, _targetPosition - from, duration);
}

void Projectile::OnFixedUpdate() {
    _t += Time::FixedDelta;
    if (_t >= duration) return Arrive();
    _velocity += _acceleration * Time::FixedDelta;
    Owner().SetWorldPosition(Owner().WorldPosition() + _velocity * Time::FixedDelta);
    // The path is not bent again: a moving target only shifts the point where Arrive puts the
    // object.
    if (target) _targetPosition = target->WorldPosition();
}

// The picture points right, along the flight.
void Projectile::OnLateUpdate(float) {
    if (_velocity.SquaredLength() > 0)
        Owner().rotation = std::atan2(_velocity.y, _velocity.x) * 180 / std::numbers::pi_v<float>;
}

void ConstantVelocityProjectile::OnEnable() {
    if (!target) {
        _t = duration;
        return;
    }
    _t = 0;
    _targetPosition = target->WorldPosition();
    _velocity = (_targetPosition - Owner().WorldPosition()) / duration;
}

void ConstantVelocityProjectile::OnFixedUpdate() {
    _t += Time::FixedDelta;
    if (_t >= duration) return Arrive();
    Owner().SetWorldPosition(Owner().WorldPosition() + _velocity * Time::FixedDelta);
    if (target) _targetPosition = target->WorldPosition();
}

}  // namespace quellmor
