/*
 * Steps a damped spring and writes its squash into the owner's scale. Kick adds speed and enables
 * updates, and OnUpdate disables them once both squash and speed are small.
 */
#include "presentation/figures/SquashSpring.h"

#include "platform/engine/Object.h"

namespace quellmor {
namespace {

/// Short enough for the stiffest spring to stay steady.
constexpr float Step = 1.0f / 240;
constexpr float Settled = 1e-3f;

}  // namespace

void SquashSpring::Kick(float speed) {
    _speed += speed;
    SetEnabled(true);
}

void SquashSpring::OnUpdate(float deltaTime) {
    // A frame of 0.01 s runs as two full steps and a remainder of about 0.0017 s.
    for (float left = deltaTime; left > 0; left -= Step) {
        const float step = std::min(left, Step);
        _speed -= (stiffness * _squash + damping * _speed) * step;
        _squash += _speed * step;
    }
    if (std::abs(_squash) < Settled && std::abs(_speed) < Settled * 10) {
        _squash = _speed = 0;
        SetEnabled(false);
    }
    Apply();
}

void SquashSpring::Apply() {
    Vec2& scale = Owner().scale;
    // A squash of 0.1 on a rest of {1, 1} gives 1.1 wide and 0.9 high.
    scale = {std::copysign(rest.x * (1 + _squash), scale.x), std::copysign(rest.y * (1 - _squash), scale.y)};
}

}  // namespace quellmor
