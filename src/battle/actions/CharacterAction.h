#pragma once

#include <optional>

#include "battle/fighters/BaseCharacter.h"

namespace quellmor {

class AudioController;

/// What a fighter knows in one step: itself, its target and a few distances, worked out on first use.
class CharacterActionContext {
public:
    CharacterActionContext(BaseCharacter& fighter, BaseCharacter* target) : _fighter(fighter), _target(target) {}

    BaseCharacter& Fighter() const { return _fighter; }
    /// None without a target.
    BaseCharacter* Target() const { return _target; }
    float TargetDistance();
    /// Zero without a target.
    Vec2 DistanceNormalized();
    float AttackDistance() const { return _fighter.stats.attackRadius; }
    /// The seconds between basic attacks, never below the floor.
    float AttackSpeed() const;

    static constexpr float FastestAttack = 0.157f;

private:
    BaseCharacter& _fighter;
    BaseCharacter* _target;
    std::optional<float> _distance;
};

/// One thing that a fighter can do. The runner keeps at most one of its fighter's actions playing; the order of
/// the fighter's actions is their priority.
class CharacterAction : public Component {
public:
    Handle<AudioController> audioController;

    virtual bool ShouldPlay(CharacterActionContext& /*context*/) { return false; }
    virtual void PlayFrame(CharacterActionContext& /*context*/) {}
    virtual bool IsCompleted(CharacterActionContext& /*context*/) { return true; }
    virtual void Interrupt() {}
};

}  // namespace quellmor
