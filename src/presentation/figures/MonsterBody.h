#pragma once

#include <string>
#include <string_view>

#include "platform/base/Geometry.h"
#include "platform/base/Reflect.h"
#include "platform/world/AnimationEventRelay.h"
#include "platform/world/Animator.h"

namespace quellmor {

class SquashSpring;

QUELLMOR_ENUM(MonsterState, Idle, Ready, Walk, Run, Jump, Climb, Death = 9);

/// The animated figure of one monster of content/monsters: its parts, its shadow and the state machine of
/// content/animations/monster.json. It stands on its object's origin, facing left.
///
/// The state machine has the int "State" (the MonsterState numbers) and the trigger "Attack"; its clips raise
/// "Hit" when a blow lands and "Dead" when the fall is over.
class MonsterBody final : public Component {
public:
    explicit MonsterBody(std::string monster) : _monster(std::move(monster)) {}

    void SetState(MonsterState state);
    void Attack();
    /// A squash and a stretch that springs back, over whatever the clips are doing.
    void Hit();
    /// Only the sign of x counts; an upright direction keeps the side it faces.
    void SetDirection(Vec2 direction);

    Animator& GetAnimator() const;
    AnimationEventRelay& Events() const;
    /// The figure that is mirrored to face right: a negative horizontal scale.
    Object& Figure() const;
    /// Where blows and arrows strike it, and a point above its head for its bar and the texts about it. Both
    /// turn with the figure.
    Object& HitPoint() const;
    Object& Top() const;

    /// An unknown monster throws.
    void OnCreate() override;

private:
    std::string _monster;
    Handle<Animator> _animator;
    Handle<AnimationEventRelay> _events;
    Handle<Object> _figure;
    Handle<Object> _hitPoint;
    Handle<Object> _top;
    Handle<SquashSpring> _spring;
};

}  // namespace quellmor
