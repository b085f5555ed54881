/*
 * Plays a fighter's basic attack as a timed loop whose blows land later than they start.
 * `PlayFrame` counts fixed steps and, once the interval is full, starts the attack animation
 * through `AutoAttack`, which stores the target for the events that follow. Those events either
 * strike directly or throw a projectile that strikes on completion, so both paths end in `Strike`.
 */
#include "battle/actions/AutoAttackAction.h"

#include "battle/projectiles/Projectiles.h"
#include "core/rules/OfflineGameService.h"
#include "platform/engine/Engine.h"
#include "presentation/audio/AudioController.h"

namespace quellmor {
namespace {

bool IsAlive(const Handle<BaseCharacter>& fighter) {
    return OfflineGameService::IsAlive(fighter.Get());
}

}  // namespace

void AutoAttackAction::OnEnable() {
    // Starts with a full interval, so that the first blow normally doesn't have to wait for one.
    _attackInterval = baseCharacter->stats.attackSpeed;
    baseCharacter->AddAnimationEventHandler(*this, [this](std::string_view name) { OnAnimationEvent(name); });
}

void AutoAttackAction::OnDisable() {
    if (baseCharacter) baseCharacter->RemoveAnimationEventHandler(*this);
}

bool AutoAttackAction::ShouldPlay(CharacterActionContext& context) {
    return IsAlive(baseCharacter) && OfflineGameService::IsAlive(context.Target()) &&
           context.TargetDistance() <= context.AttackDistance();
}

void AutoAttackAction::PlayFrame(CharacterActionContext& context) {
    BaseCharacter* target = context.Target();
    if (!IsAlive(baseCharacter) || !OfflineGameService::IsAlive(target)) return;
    baseCharacter->SetDirection(target->Position());
    baseCharacter->SetState(CharacterState::Idle);
    _attackInterval += Time::FixedDelta;
    if (_attackInterval >= context.AttackSpeed()) {
        // The target may have left the range while the interval filled. The count restarts even
        // then, so a missed blow costs a whole interval.
        if (ShouldPlay(context)) AutoAttack(true, *target);
        _attackInterval = 0;
    }
}

bool AutoAttackAction::IsCompleted(CharacterActionContext& context) {
    // The 0 left by `PlayFrame` ends the action after each interval, so the runner goes through
    // its list again and an earlier action can step in between blows.
    return _attackInterval <= 0 || _attackInterval >= context.AttackSpeed() || !IsAlive(baseCharacter) ||
           !OfflineGameService::IsAlive(context.Target());
}

void AutoAttackAction::AutoAttack(bool isMine, BaseCharacter& target) {
    // Kept because the animation events arrive after this call and carry only a name.
    _target = target;
    _isMine = isMine;
    if (isMine) onAutoAttack.Raise(target);
    baseCharacter->SetState(CharacterState::Idle);
    baseCharacter->Attack();
}

void AutoAttackAction::OnAnimationEvent(std::string_view eventName) {
    if (!IsAlive(baseCharacter) || !IsAlive(_target)) return;
    const bool targetOnLeft = _target->Position().x < Owner().WorldPosition().x;
    if (eventName == "Cast") {
        // `projectiles` holds left and right pairs, 0 and 1 for "Shot", 2 and 3 for "Cast"; a
        // target straight above or below counts as right. `at` throws if the entry is missing.
        Throw(projectiles.at(targetOnLeft ? 2 : 3));
    } else if (eventName == "Shot") {
        Throw(projectiles.at(targetOnLeft ? 0 : 1));
    } else if (eventName == "Hit") {
        Strike(*_target);
    } else if (eventName == "Slash") {
        baseCharacter->GetSlash().Owner().SetActive(true);
        baseCharacter->GetSlash().Play();
    }
}

void AutoAttackAction::Throw(const ObjectTemplate& projectile) {
    // Shots fly in the field, not with the fighter who turns and moves meanwhile.
    Object& thrown = baseCharacter->Owner().Parent()->Spawn([&](Object& object) {
        projectile(object);
        // Stays inactive until `ThrowProjectile` has set its target and completion handler.
        object.SetActive(false);
    });
    // `thrown.position` still holds the template's offset here: {0.3, 1} from a thrower at {2, 0}
    // starts at {2.3, 1}.
    thrown.SetWorldPosition(Owner().WorldPosition() + thrown.position);
    ThrowProjectile(thrown.Require<BaseProjectile>());
}

void AutoAttackAction::ThrowProjectile(BaseProjectile& projectile) {
    projectile.target = _target->GetHitPoint();
    // The target is captured by value, since `_target` may name another fighter by the time this
    // one lands. The projectile goes even if its target is gone.
    projectile.onComplete.Add(*this, [this, aimedAt = _target, flying = Handle<Object>(projectile.Owner())] {
        if (aimedAt) Strike(*aimedAt);
        if (flying) flying->Destroy();
    });
    projectile.Owner().SetActive(true);
}

void AutoAttackAction::Strike(BaseCharacter& target) {
    const Handle<BaseCharacter> struck = target;
    if (!IsAlive(baseCharacter) || !IsAlive(struck)) return;
    const std::size_t sound = baseCharacter->stats.playerClass == PlayerClass::Wizard   ? 2
                              : baseCharacter->stats.playerClass == PlayerClass::Archer ? 1
                                                                                        : 0;
    if (audioController) audioController->PlayOneShot(hitClipNames.at(sound));
    if (!baseCharacter->hitEffect.empty()) {
        target.GetHitPoint().Spawn([effect = baseCharacter->hitEffect](Object& object) {
            object.Add<ParticleEffect>(effect, ParticleEffect::Ending::Destroy);
        });
    }
    target.Hit();
    // Other blows show the sound, effect and reaction above but don't reach the rules.
    if (_isMine) OfflineGameService::Instance(*this).PerformHit(*baseCharacter, target);
}

}  // namespace quellmor
