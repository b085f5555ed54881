/*
 * Supplies what the skills share: checks for ShouldPlay, the blow, ability values, and access to
 * the hero's target, animation, field and sound. A blow raises the hero's attack in its stat
 * block, lets the game rules perform a normal hit, and restores the attack afterwards. Most
 * lookups accept an absent player, but those that read the definition need it set beforehand.
 */
#include "battle/skills/SkillBehavior.h"

#include "battle/actions/AttackActionRunner.h"
#include "battle/fighters/AnimationManager.h"
#include "battle/skills/AutoSkillAction.h"
#include "core/rules/OfflineGameService.h"
#include "core/util/Rounding.h"
#include "presentation/audio/AudioController.h"

namespace quellmor {
namespace {

/// Takes a skill's attack bonus back once the blow is over, but only from the block that it was added to: a blow
/// that levels the hero up replaces the whole block, and the fresh one never held the bonus.
class LentAttack {
public:
    LentAttack(BaseCharacter& hero, float bonus) : _hero(hero), _bonus(bonus), _block(hero.statsVersion) {
        _hero.stats.attack += _bonus;
    }
    // A copy would take the same bonus back a second time, so copying is ruled out.
    LentAttack(const LentAttack&) = delete;
    LentAttack& operator=(const LentAttack&) = delete;
    ~LentAttack() {
        // An unchanged version means this is still the block that was raised.
        if (_hero.statsVersion == _block) _hero.stats.attack -= _bonus;
    }

private:
    BaseCharacter& _hero;
    float _bonus;
    int _block;
};

}  // namespace

bool SkillBehavior::IsAlive() const {
    return OfflineGameService::IsAlive(player.Get());
}

bool SkillBehavior::HasEnergy() const {
    return player && player->stats.energy >= definition->energyCost;
}

bool SkillBehavior::HasAliveTarget() const {
    return OfflineGameService::IsAlive(RunnerTarget());
}

bool SkillBehavior::IsInSkillRange(CharacterActionContext& context) const {
    return context.TargetDistance() <= definition->range;
}

void SkillBehavior::SingleHit(float attackMultiplier, BaseCharacter* target) {
    // This comes before the isMine check, so a replay that calls SingleHit also triggers it on a
    // living target, without a blow.
    if (OfflineGameService::IsAlive(target)) target->Hit();
    if (!isMine || !player || !target) return;
    const float attack = player->stats.attack;
    // The bonus is the difference from a plain blow: attack 20 times 1.5 lends 10, and times 0.5
    // lends -10. The local must live until PerformHit returns, since its destructor restores the
    // attack.
    const LentAttack lent(*player, Utils::Round(attack * attackMultiplier - attack));
    OfflineGameService::Instance(*this).PerformHit(*player, *target);
}

float SkillBehavior::GetAbilityValue() const {
    return definition->abilities.empty() ? 0 : GetAbilityValue(definition->abilities.front());
}

float SkillBehavior::GetAbilityValue(const SkillAbility& ability) const {
    // Without a game state the skill counts as level 1.
    return ability.ValueAt(gameState ? gameState->GetSkillLevel(skillId) : 1);
}

void SkillBehavior::Finish() const {
    if (isMine && autoSkillAction) autoSkillAction->DeActivate(*definition);
}

BaseCharacter* SkillBehavior::RunnerTarget() const {
    return player && player->actionRunner ? player->actionRunner->targetCharacter.Get() : nullptr;
}

AnimationManager* SkillBehavior::Body() const {
    return IsAlive() ? player->animationManager.Get() : nullptr;
}

Object& SkillBehavior::Field() const {
    Object& parent = *Owner().Parent();
    // A skill's object directly under the hero has to go one level further up, while a fresh copy
    // already has the field as its parent.
    const bool underHero = player && &parent == &player->Owner();
    return underHero ? *parent.Parent() : parent;
}

void SkillBehavior::Burst(const std::string& effect, Vec2 at) const {
    Object& burst = Field().Spawn(
        [&effect](Object& object) { object.Add<ParticleEffect>(effect, ParticleEffect::Ending::Destroy); });
    burst.SetWorldPosition(at);
}

void SkillBehavior::PlaySound(const std::string& clip) const {
    if (AudioController* audio = GetScene().Find<AudioController>()) audio->PlayOneShot(clip);
}

}  // namespace quellmor
