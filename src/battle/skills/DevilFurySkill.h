#pragma once

#include <optional>
#include <vector>

#include "battle/skills/SkillBehavior.h"

namespace quellmor {

class AttackActionRunner;
class AutoAttackAction;

/// The warrior's rage: for a while the hero strikes and runs faster, and its basic attack takes over at once.
class DevilFurySkill final : public SkillBehavior {
public:
    Handle<AutoAttackAction> autoAttackAction;
    Handle<AttackActionRunner> attackActionRunner;
    /// Added to the hero's own for the skill's duration.
    float attackSpeedMultiplier = 0.5f;
    float movementSpeedMultiplier = 0.5f;
    std::vector<Handle<ParticleEffect>> tauntEffects;
    Handle<ParticleEffect> activeEffect;

    /// Seconds of real time; what a replay takes from the relay.
    float duration = 0;
    /// Raised where the skill is played for real, with the duration that a replay needs.
    Event<float> onEnabled;

    bool ShouldPlay(CharacterActionContext& context) override;
    void OnEnable() override;

private:
    Routine Play();
    void SetExpression(std::string_view expression) const;
    void Lend();
    void TakeBack();

    /// The stat block that holds the multipliers, by its version; none while they are not lent.
    std::optional<int> _lentTo;
};

}  // namespace quellmor
