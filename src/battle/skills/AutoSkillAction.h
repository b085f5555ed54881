#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "battle/skills/Cooldown.h"
#include "battle/skills/SkillBehavior.h"

namespace quellmor {

/// The hero's one action for all its skills. Skills tapped on the skill bar wait in a queue and go first; with
/// automatic use on, the first ready skill whose own condition holds is used. A use costs energy, shows the
/// skill's object, which plays the skill by itself, and starts the cooldown once the skill reports its end.
class AutoSkillAction final : public CharacterAction {
public:
    Handle<BaseCharacter> baseCharacter;
    const SkillCollection* skillCollection = nullptr;
    /// In priority order.
    std::vector<Handle<SkillBehavior>> behaviors;
    /// The skill chosen or playing.
    const SkillDefinition* activeSkill = nullptr;
    /// 0 while chosen, 1 once started.
    int status = 0;

    Event<const SkillDefinition&> onSkillActivated;
    Event<const SkillDefinition&> onSkillDeActivated;
    /// The cooldown is over, or was cut short.
    Event<const SkillDefinition&> onSkillReset;
    Event<const Cooldown&> onUpdateCooldown;

    bool ShouldPlay(CharacterActionContext& context) override;
    void PlayFrame(CharacterActionContext& context) override;
    bool IsCompleted(CharacterActionContext& context) override;

    /// A use from the skill bar. An id that is queued or cooling down already is not queued again.
    void TriggerSkill(const std::string& skillId);
    /// Called by a skill that has played, which starts its cooldown.
    void DeActivate(const SkillDefinition& definition);
    /// Called by a skill that found nothing to play with: it ends without a cooldown.
    void Cancel(const SkillDefinition& definition);
    void ResetSkill(const SkillDefinition& definition);
    /// Every skill of the collection is ready again.
    void ResetSkills();
    /// The hero's class skill, for the skill bar's main button. Throws when the hero has none.
    const SkillDefinition& ActiveSkillDefinition();
    void UpdateSkillComponents();
    void UpdateCooldown();
    bool IsCoolingDown(const std::string& skillId) const { return _cooldownMap.contains(skillId); }

    void OnEnable() override { activeSkill = nullptr; }
    void OnFixedUpdate() override;
    void OnDestroy() override;

private:
    /// Builds the map of behaviours on first need.
    SkillBehavior* FindBehavior(const std::string& skillId);
    SkillBehavior* Lookup(const std::string& skillId) const;
    void Choose(const SkillBehavior& behavior);
    void Start(SkillBehavior& behavior);
    void Drop();

    std::deque<std::string> _scheduled;
    std::vector<Handle<SkillBehavior>> _behaviors;
    std::map<std::string, Cooldown> _cooldownMap;
};

}  // namespace quellmor
