/*
 * Chooses a skill, pays for it, starts it and keeps the cooldowns. ShouldPlay sets the active
 * skill, the first PlayFrame starts it, and the action stays incomplete until DeActivate or Cancel
 * clears it. Cooldowns sit in a map by skill id that fixed updates advance; an entry there is what
 * makes a skill unavailable, and ResetSkill removes it. Behaviours are bound to their definitions
 * on the first lookup, filtered by the hero's class.
 */
#include "battle/skills/AutoSkillAction.h"

#include <stdexcept>

#include "battle/skills/EnergyController.h"
#include "platform/engine/Time.h"

namespace quellmor {

bool AutoSkillAction::ShouldPlay(CharacterActionContext& context) {
    if (activeSkill) return false;
    // A tapped skill goes first, whatever its own condition says; one that is cooling down or that this hero
    // cannot play is dropped, so that it holds up no later tap.
    while (!_scheduled.empty()) {
        const std::string skillId = std::move(_scheduled.front());
        _scheduled.pop_front();
        if (SkillBehavior* behavior = FindBehavior(skillId); behavior && !IsCoolingDown(skillId)) {
            Choose(*behavior);
            return true;
        }
    }
    const AutoBattleSettings* settings = baseCharacter->autoBattleSettings;
    if (!settings || !settings->autoUseSkills) return false;
    for (const Handle<SkillBehavior>& listed : behaviors) {
        if (!listed || IsCoolingDown(listed->skillId)) continue;
        // The lookup goes through the bound behaviours, so a listed one whose skill belongs to
        // another class is passed over.
        SkillBehavior* behavior = FindBehavior(listed->skillId);
        if (behavior && behavior->ShouldPlay(context)) {
            Choose(*behavior);
            return true;
        }
    }
    return false;
}

void AutoSkillAction::PlayFrame(CharacterActionContext&) {
    if (!activeSkill || status > 0) return;
    // Set before the start because Drop puts it back to 0. A skill that ends while it is being
    // started would otherwise leave 1 behind with no active skill, and IsCompleted would stay
    // false.
    status = 1;
    baseCharacter->SetState(CharacterState::Idle);
    SkillBehavior* behavior = FindBehavior(activeSkill->id);
    // Energy is tried last, so a missing behaviour costs nothing. A refusal drops the choice
    // without events or a cooldown.
    if (!behavior || !baseCharacter->energyController->TryConsumeEnergy(activeSkill->energyCost)) return Drop();
    // Told before the skill shows, since a skill may end as soon as it does.
    onSkillActivated.Raise(*activeSkill);
    Start(*behavior);
}

bool AutoSkillAction::IsCompleted(CharacterActionContext&) {
    return !activeSkill && status <= 0;
}

void AutoSkillAction::TriggerSkill(const std::string& skillId) {
    if (IsCoolingDown(skillId) || std::ranges::find(_scheduled, skillId) != _scheduled.end()) return;
    _scheduled.push_back(skillId);
}

void AutoSkillAction::DeActivate(const SkillDefinition& definition) {
    Drop();
    onSkillDeActivated.Raise(definition);
    // Starts from 0 even if an entry exists. The entry keeps a pointer, so the definition must
    // outlive the cooldown.
    _cooldownMap.insert_or_assign(definition.id, Cooldown{0, &definition});
}

void AutoSkillAction::Cancel(const SkillDefinition& definition) {
    Drop();
    onSkillDeActivated.Raise(definition);
    // Listeners hear the end and then the reset, as after a finished cooldown, though no entry was
    // made.
    onSkillReset.Raise(definition);
}

void AutoSkillAction::ResetSkill(const SkillDefinition& definition) {
    _cooldownMap.erase(definition.id);
    onSkillReset.Raise(definition);
}

void AutoSkillAction::ResetSkills() {
    // Raises the reset event for each definition, including skills that were not cooling down.
    for (const SkillDefinition& definition : skillCollection->skillDefinitions) ResetSkill(definition);
}

const SkillDefinition& AutoSkillAction::ActiveSkillDefinition() {
    if (_behaviors.empty()) UpdateSkillComponents();
    for (const Handle<SkillBehavior>& behavior : _behaviors) {
        const SkillDefinition& definition = *behavior->definition;
        // Skills open to every class are passed over here; the first active one tied to a class is
        // returned, in collection order.
        if (definition.active && definition.playerClass != PlayerClass::None) return definition;
    }
    throw std::logic_error("The hero has no skill of its class to fire");
}

void AutoSkillAction::UpdateSkillComponents() {
    _behaviors.clear();
    const PlayerClass playerClass = baseCharacter->stats.playerClass;
    for (const SkillDefinition& definition : skillCollection->skillDefinitions) {
        if (definition.playerClass != playerClass && definition.playerClass != PlayerClass::None) continue;
        for (const Handle<SkillBehavior>& behavior : behaviors) {
            if (!behavior || behavior->skillId != definition.id) continue;
            // An id that is bound already throws, since lookups by id could reach only the first
            // of two behaviours.
            if (Lookup(definition.id)) throw std::logic_error("Two behaviours play the skill " + definition.id);
            behavior->definition = &definition;
            _behaviors.push_back(behavior);
        }
    }
}

void AutoSkillAction::UpdateCooldown() {
    // The ids are copied because ResetSkill erases entries and listeners may change the map during
    // the walk. Each id is therefore looked up again before use.
    std::vector<std::string> running;
    for (const auto& [skillId, cooldown] : _cooldownMap) running.push_back(skillId);
    for (const std::string& skillId : running) {
        const auto found = _cooldownMap.find(skillId);
        if (found == _cooldownMap.end()) continue;
        found->second.time += Time::FixedDelta;
        // A copy, so the listeners and the check below still have valid data if the entry is
        // erased during the event.
        const Cooldown tick = found->second;
        onUpdateCooldown.Raise(tick);
        if (tick.time >= tick.definition->cooldown) ResetSkill(*tick.definition);
    }
}

void AutoSkillAction::OnFixedUpdate() {
    if (!_cooldownMap.empty()) UpdateCooldown();
}

void AutoSkillAction::OnDestroy() {
    onSkillActivated.Clear();
    onSkillDeActivated.Clear();
    onSkillReset.Clear();
    onUpdateCooldown.Clear();
}

SkillBehavior* AutoSkillAction::FindBehavior(const std::string& skillId) {
    if (_behaviors.empty()) UpdateSkillComponents();
    return Lookup(skillId);
}

SkillBehavior* AutoSkillAction::Lookup(const std::string& skillId) const {
    for (const Handle<SkillBehavior>& behavior : _behaviors) {
        if (behavior && behavior->skillId == skillId) return behavior.Get();
    }
    return nullptr;
}

void AutoSkillAction::Choose(const SkillBehavior& behavior) {
    activeSkill = behavior.definition;
    status = 0;
}

void AutoSkillAction::Start(SkillBehavior& behavior) {
    SkillBehavior* playing = &behavior;
    // A copy is placed where the original stands but under the hero's parent, so it does not hang
    // from the hero. Otherwise the behaviour's own object is activated and played.
    if (behavior.instantiate) {
        Object& copy = baseCharacter->Owner().Parent()->Spawn(behavior.blueprint);
        copy.SetWorldPosition(behavior.Owner().WorldPosition());
        playing = &copy.Require<SkillBehavior>();
    }
    playing->isMine = true;
    playing->autoSkillAction = *this;
    playing->definition = activeSkill;
    // Activated last, because a skill's OnEnable may read these fields at once, as
    // DeathStrikeSkill does with isMine.
    playing->Owner().SetActive(true);
}

void AutoSkillAction::Drop() {
    activeSkill = nullptr;
    status = 0;
}

}  // namespace quellmor
