/*
 * Moves a fighter one fixed step at a time, toward an ordered point or, without one, toward the
 * context's target. PlayFrame works out the next position, raises it as an event with the time the
 * move ends, and then applies it through AutoMove. Standing goes the same way, event first and
 * then Stand. An ordered point takes precedence over the target until it is reached or Interrupt
 * drops it.
 */
#include "battle/actions/AutoMoveAction.h"

#include <algorithm>
#include <cmath>

#include "core/rules/OfflineGameService.h"
#include "core/util/Rounding.h"
#include "platform/engine/Time.h"

namespace quellmor {

bool AutoMoveAction::ShouldPlay(CharacterActionContext& context) {
    // A pending point is reason enough to run, even with the target already within attack
    // distance.
    return context.TargetDistance() > context.AttackDistance() || !_targetPoints.empty();
}

void AutoMoveAction::PlayFrame(CharacterActionContext& context) {
    BaseCharacter& fighter = *baseCharacter;
    if (!OfflineGameService::IsAlive(&fighter)) return;
    Vec2 direction = context.DistanceNormalized();
    // A chase reports completion after its step, a run to a point only on arrival.
    _isCompleted = _targetPoints.empty();

    Vec2 goal;
    if (_targetPoints.empty()) {
        if (!OfflineGameService::IsAlive(context.Target())) {
            onStandEventV2.Raise(fighter.direction, fighter.Position());
            return Stand(fighter.direction, fighter.Position());
        }
        goal = context.Target()->Position();
    } else {
        goal = _targetPoints.front();
        if ((goal - fighter.Position()).Length() <= ArrivalDistance) {
            const CharacterDirection facing = GetDirection(goal);
            onStandEventV2.Raise(facing, goal);
            Stand(facing, goal);
            _isCompleted = true;
            _targetPoints.clear();
            return;
        }
        direction = (goal - fighter.Position()).Normalized();
    }

    const CharacterDirection facing = GetDirection(goal);
    const CharacterStats& stats = fighter.stats;
    // The multiplier is a bonus on the base speed, not a factor for it: zero leaves the speed
    // unchanged.
    const float speed = stats.movementSpeed + Utils::Round(stats.movementSpeed * stats.movementSpeedMultiplier);
    const Vec2 destination = fighter.Position() + direction * (speed * Time::FixedDelta);
    const std::int64_t end = Now() + std::llround(Time::FixedSeconds * 1000);
    onMoveEventV2.Raise(destination, facing, end);
    AutoMove(destination, facing, end);
}

CharacterDirection AutoMoveAction::GetDirection(Vec2 goal) const {
    // A goal with the same x, straight above or below, counts as left.
    return goal.x > Owner().WorldPosition().x ? CharacterDirection::Right : CharacterDirection::Left;
}

void AutoMoveAction::AutoMove(Vec2 destination, CharacterDirection facing, std::int64_t transitionEndTimeMillis) {
    // An interpolation still running would keep writing its own positions over the new move.
    StopRoutine(_movement);
    baseCharacter->SetDirection(facing);
    baseCharacter->SetState(CharacterState::Run);
    const float duration = static_cast<float>(transitionEndTimeMillis - Now()) / 1000;
    // A move that ends within one fixed step, or should have ended already, is applied at once.
    if (duration <= Time::FixedDelta) {
        baseCharacter->Owner().SetWorldPosition(destination);
    } else {
        _movement = StartRoutine(Interpolate(destination, duration));
    }
}

Routine AutoMoveAction::Interpolate(Vec2 destination, float duration) {
    Object& fighter = baseCharacter->Owner();
    const Vec2 start = fighter.WorldPosition();
    for (float elapsed = 0; elapsed < duration;) {
        co_await EndOfFrame;
        elapsed += Time::FixedDelta;
        fighter.SetWorldPosition(start + (destination - start) * std::clamp(elapsed / duration, 0.0f, 1.0f));
    }
    fighter.SetWorldPosition(destination);
}

void AutoMoveAction::Stand(CharacterDirection facing, Vec2 position) {
    baseCharacter->SetDirection(facing);
    baseCharacter->SetState(CharacterState::Idle);
    baseCharacter->Owner().SetWorldPosition(position);
}

}  // namespace quellmor
