#pragma once

#include <string>

#include "battle/actions/CharacterAction.h"
#include "core/skills/SkillCollection.h"

namespace quellmor {

class AnimationManager;
class AutoSkillAction;
struct GameState;

/// The player's automation switches: automatic skills, and when potions are drunk and bought.
using AutoBattleSettings = PlayerGameSettings;

/// The base of what plays one skill. It sits on an object of its own under the hero, or on a fresh copy of that
/// object, and plays the skill each time the runner shows the object. Where `isMine` is false it replays
/// another player's skill: the same sights, but no blow, no energy and no cooldown.
class SkillBehavior : public Component {
public:
    bool isMine = true;
    Handle<AutoSkillAction> autoSkillAction;
    Handle<PlayerAI> player;
    std::string skillId;
    /// Each use plays on a fresh copy of the object, made by `blueprint` in the field.
    bool instantiate = false;
    ObjectTemplate blueprint;
    /// Set by the runner.
    const SkillDefinition* definition = nullptr;
    /// For the skill's level.
    const GameState* gameState = nullptr;

    /// Whether automatic use may choose the skill now.
    virtual bool ShouldPlay(CharacterActionContext& /*context*/) { return false; }

    bool IsAlive() const;
    bool HasEnergy() const;
    bool HasAliveTarget() const;
    bool IsInSkillRange(CharacterActionContext& context) const;
    /// One blow with the hero's attack multiplied, under every other rule of a basic blow.
    void SingleHit(float attackMultiplier, BaseCharacter* target);
    /// The first ability's value at the skill's level.
    float GetAbilityValue() const;
    float GetAbilityValue(const SkillAbility& ability) const;

protected:
    /// Ends the use in the runner, which starts the cooldown. Only the owner of the skill does.
    void Finish() const;
    /// The hero's target at this moment, alive or not.
    BaseCharacter* RunnerTarget() const;
    /// The hero's animation driver, while the hero lives.
    AnimationManager* Body() const;
    /// Where what flies and bursts goes: the field, so that it stays put while the hero moves on.
    Object& Field() const;
    /// Plays an effect at a point of the field, and clears it away once it is over.
    void Burst(const std::string& effect, Vec2 at) const;
    void PlaySound(const std::string& clip) const;
};

}  // namespace quellmor
