#pragma once

#include <vector>

#include "battle/skills/SkillBehavior.h"

namespace quellmor {

/// The assassin's lunge at close range: one heavy stab at whatever the hero is fighting when it lands.
class DeathStrikeSkill final : public SkillBehavior {
public:
    /// The slash, to the left and to the right.
    std::vector<ObjectTemplate> slashEffects;
    /// Where the slash shows, from the skill's place, to the left and to the right.
    std::vector<Vec2> slashEffectOffsetPosition;
    std::string hitEffect;
    /// Where the stab lands without a target: when facing left, and otherwise.
    std::vector<Handle<Object>> hitPositions;

    /// What a replay takes from the relay.
    Vec2 hitPosition;
    /// Raised where the skill is played for real, with the point that a replay needs.
    Event<Vec2> onEnabled;

    bool ShouldPlay(CharacterActionContext& context) override;
    void OnEnable() override;

private:
    Routine Play();
    void Slash() const;
};

}  // namespace quellmor
