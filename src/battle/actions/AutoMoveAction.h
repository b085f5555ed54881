#pragma once

#include <cstdint>
#include <vector>

#include "battle/actions/CharacterAction.h"

namespace quellmor {

/// Runs toward the target, or to a point it was sent to.
class AutoMoveAction final : public CharacterAction {
public:
    Handle<BaseCharacter> baseCharacter;
    /// Destination, facing and the end of the move in Unix milliseconds: what the arenas relay.
    Event<Vec2, CharacterDirection, std::int64_t> onMoveEventV2;
    Event<CharacterDirection, Vec2> onStandEventV2;

    static constexpr float ArrivalDistance = 0.03f;

    bool ShouldPlay(CharacterActionContext& context) override;
    void PlayFrame(CharacterActionContext& context) override;
    bool IsCompleted(CharacterActionContext&) override { return _isCompleted; }
    void Interrupt() override { _targetPoints.clear(); }

    void AutoMove(Vec2 destination, CharacterDirection facing, std::int64_t transitionEndTimeMillis);
    void Stand(CharacterDirection facing, Vec2 position);
    void SetTarget(Vec2 point) { _targetPoints = {point}; }
    CharacterDirection GetDirection(Vec2 goal) const;

private:
    Routine Interpolate(Vec2 destination, float duration);

    bool _isCompleted = false;
    RoutineId _movement = RoutineId::None;
    std::vector<Vec2> _targetPoints;
};

}  // namespace quellmor
