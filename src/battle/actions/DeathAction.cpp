/*
 * Links a fighter's death to the removal of its body: the status Dead starts the fall through Die,
 * and the clip's "Dead" event then starts the timed removal and, if an effect is set, shows it at
 * the same place.
 */
#include "battle/actions/DeathAction.h"

#include "presentation/tween/SharedAnimator.h"

namespace quellmor {

void DeathAction::OnEnable() {
    target->AddAnimationEventHandler(*this, [this](std::string_view name) { OnAnimationEvent(name); });
    target->onAliveStatusChanged.Add(*this, &DeathAction::OnAliveStatusChanged);
}

void DeathAction::OnDestroy() {
    if (!target) return;
    target->RemoveAnimationEventHandler(*this);
    target->onAliveStatusChanged.Remove(*this);
}

void DeathAction::OnAliveStatusChanged(AliveStatus status) const {
    if (status == AliveStatus::Dead) target->Die();
}

void DeathAction::OnAnimationEvent(std::string_view eventName) const {
    if (eventName != "Dead") return;
    const Handle<Object> body = target->Owner();
    // With effectPlayTime at 0.4 the body is hidden after 0.4 and destroyed at 1. The steps hold a
    // handle, since the body may be gone before they run.
    PlayAnimation(GetScene(), GameAnimation::Sequence()
                                  ->Delay(effectPlayTime)
                                  ->Execute([body] {
                                      if (body) body->SetActive(false);
                                  })
                                  ->Delay(1 - effectPlayTime)
                                  ->Execute([body] {
                                      if (body) body->Destroy();
                                  }));
    if (effect.empty()) return;
    // Spawned under the body's parent, so that hiding the body does not hide the effect.
    Object& puff = target->Owner().Parent()->Spawn(
        [this](Object& object) { object.Add<ParticleEffect>(effect, ParticleEffect::Ending::Destroy); });
    puff.SetWorldPosition(target->Position());
}

}  // namespace quellmor
