#pragma once

#include "battle/skills/SkillBehavior.h"

namespace quellmor {

class VelocityAnimationComponent;

/// The paladin's hammer of light, thrown in an arc onto the target. The cooldown starts as it leaves the hand,
/// and each throw flies on a copy of its own, which ends with it.
class HeavenDecimationSkill final : public SkillBehavior {
public:
    HeavenDecimationSkill() { instantiate = true; }

    /// Below the skill's object, and left behind where the hammer lands.
    Handle<ParticleEffect> hitEffect;
    Handle<Object> hammer;
    /// Moves the skill's object.
    Handle<VelocityAnimationComponent> velocityAnimationComponent;
    /// The speed with which the hammer leaves, in world units a second.
    float launchSpeed = 2;

    /// What a replay takes from the relay.
    Handle<BaseCharacter> target;
    /// Raised where the skill is played for real, with the target that a replay needs.
    Event<BaseCharacter*> onEnabled;

    bool ShouldPlay(CharacterActionContext& context) override;
    void OnEnable() override;

private:
    Routine Play();
    void Throw();
    void Land(Vec2 aim);
};

}  // namespace quellmor
