#pragma once

#include <vector>

#include "battle/skills/SkillBehavior.h"

namespace quellmor {

/// The wizard's meteors, one on every living enemy, which share the skill's strength out between them.
class MeteorSkill final : public SkillBehavior {
public:
    /// Where a meteor starts, from the point where it lands.
    Vec2 offset{-2.2f, 4.2f};
    /// A falling rock whose VelocityAnimationComponent gives the time of its fall.
    ObjectTemplate missile;
    std::string explosion;

    /// What a replay takes from the relay.
    std::vector<Vec2> enemyPositions;
    std::vector<Handle<BaseCharacter>> enemies;
    /// Raised where the skill is played for real, with the points that a replay needs.
    Event<const std::vector<Vec2>&> onEnabled;

    bool ShouldPlay(CharacterActionContext& context) override;
    void OnEnable() override;

private:
    Routine Play();
    /// Returns the seconds of its fall.
    float Drop(std::size_t index, float attackMultiplier);
};

}  // namespace quellmor
