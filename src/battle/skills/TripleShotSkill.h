#pragma once

#include <vector>

#include "battle/skills/SkillBehavior.h"

namespace quellmor {

/// The archer's three arrows in a quick row, each stronger than the one before.
class TripleShotSkill final : public SkillBehavior {
public:
    /// Arcs that fly to the left, and to the right.
    std::vector<ObjectTemplate> projectiles;
    /// Aimed at without a living target, to the left and to the right.
    std::vector<Handle<Object>> defaultTargets;
    /// Where the arrows leave, from the skill's place, to the left and to the right.
    std::vector<Vec2> projectileOffsets;
    std::string hitEffect;

    /// What a replay takes from the relay.
    Handle<BaseCharacter> target;
    std::vector<float> abilityValues;
    /// Raised where the skill is played for real, with what a replay needs.
    Event<BaseCharacter*, const std::vector<float>&> onEnabled;

    bool ShouldPlay(CharacterActionContext& context) override;
    void OnEnable() override;

private:
    Routine Play();
    /// Returns the seconds of its flight.
    float ThrowProjectile(float attackMultiplier);
};

}  // namespace quellmor
