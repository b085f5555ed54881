/*
 * Carries the boss through its entrance and exit: a step spawns it, a banner announces it, and an
 * animator drops it onto its place or takes it away. The spawn step makes the boss the only entry
 * of the enemy context, and the animator insists on exactly one member in its own team context.
 * Banner and animator report their end through a completion, so whatever must follow them belongs
 * in that callback.
 */
#include "battle/boss/BossSteps.h"

#include <stdexcept>

#include "battle/fighters/AnimationManager.h"
#include "battle/fighters/HealthBar.h"
#include "core/util/SceneHelpers.h"
#include "platform/world/Collider.h"
#include "presentation/tween/SimpleAnimations.h"

namespace quellmor {

AnimationPtr SpawnBossStep::CreateStepAction(SequenceComponentContext&) {
    return ActionAnimation::Create(TiedTo(*this, [this] {
        if (enemyContext->HasLivingMember()) return;
        // The template's stats are filled in first, since the spawn works from the template.
        statsProvider(bossTemplate->stats);
        BaseCharacter& boss = bossTemplate->Spawn(*field, spawnPoint->WorldPosition());
        boss.SetDirection(CharacterDirection::Left);
        GiveAudio(boss, audioController);
        // Replaces the whole list, so fallen members from before do not stay in it.
        enemyContext->enemies = {boss};
    }));
}

void BossIntroController::EnableBossWarning(const Completion& onComplete) {
    _onComplete = onComplete;
    // Removing the handler first leaves one subscription even when the warning is enabled twice in
    // a row. Only the latest completion is kept.
    animationEvents->onEvent.Remove(*this);
    animationEvents->onEvent.Add(*this, &BossIntroController::OnAnimationEvent);
    canvas->SetEnabled(true);
    root->SetActive(true);
}

void BossIntroController::DisableBossWarning() {
    canvas->SetEnabled(false);
    root->SetActive(false);
    animationEvents->onEvent.Remove(*this);
}

void BossIntroController::OnAnimationEvent(std::string_view eventName) {
    if (eventName != "Completed") return;
    DisableBossWarning();
    // The completion is taken out before it is called, so it runs once and may itself enable the
    // warning again with a new one.
    if (const Completion done = std::exchange(_onComplete, {})) done();
}

BaseCharacter& BossAppearAnimator::TheBoss() const {
    const std::vector<Handle<BaseCharacter>> members = teamContext->Members();
    // An empty team, a second member and a handle whose fighter is gone all end in the exception.
    if (members.size() != 1 || !members.front()) throw std::invalid_argument("Boss should be 1");
    return *members.front();
}

void BossAppearAnimator::PlayAppearAnimation(const Completion& onComplete) {
    BaseCharacter& boss = TheBoss();
    const Handle<BaseCharacter> fighter = boss;
    HealthBar* bar = boss.Owner().GetInChildren<HealthBar>();
    const Handle<Object> barObject = bar ? Handle<Object>(bar->Owner()) : Handle<Object>();
    if (barObject) barObject->SetActive(false);

    Object& shadow = boss.character4D->Shadow();
    const Handle<Object> figure = boss.character4D->Figure();
    // Read before they are overwritten below, because these are the values that the shadow must
    // return to by the landing.
    const float shadowOpacity = shadow.opacity;
    const Vec2 shadowScale = shadow.scale;
    shadow.scale = scale;
    shadow.opacity = 0;

    // The fighter itself stands on its place from the start; only its figure is lifted to the
    // spawn point and falls.
    boss.Owner().SetWorldPosition(startBattlePoint->WorldPosition());
    figure->SetWorldPosition(spawnPoint->WorldPosition());
    boss.SetState(CharacterState::Climb);

    const Vec2 from = spawnPoint->WorldPosition();
    const Vec2 to = startBattlePoint->WorldPosition();
    // Solves to = from + v * t + g * t * t / 2 for the starting velocity v, so that the figure
    // arrives after exactly the duration from any height. With a drop of 5, a gravity of -10 and a
    // duration of 1, v is (-5 + 5) / 1 = 0, a plain fall. The duration is the divisor and must not
    // be zero.
    const Vec2 velocity = (to - from - Physics::Gravity * (duration * duration / 2)) / duration;
    const Handle<Object> shadowHandle = shadow;
    const Handle<Object> landing = groundEffect;
    const Handle<Object> battlePoint = startBattlePoint;

    const ParallelPtr fall = GameAnimation::Parallel();
    fall->Append(GameAnimation::Sequence()->IncrementConstant(
        shadowOpacity,
        [shadowHandle](float step) {
            if (shadowHandle) shadowHandle->opacity += step;
        },
        duration));
    fall->Append(GameAnimation::Sequence()->Scale(shadowHandle, shadowScale, duration));
    fall->Append(GameAnimation::Sequence()->Accelerate(
        figure, velocity, Physics::Gravity, duration, [figure, battlePoint, landing] {
            // Ends the fall exactly on the place, whatever the stepping has left over.
            if (figure && battlePoint) figure->SetWorldPosition(battlePoint->WorldPosition());
            if (landing) {
                landing->SetWorldPosition(battlePoint->WorldPosition());
                // Switching it off and on restarts an effect that is still active from an earlier
                // landing.
                landing->SetActive(false);
                landing->SetActive(true);
            }
        }));
    // The closing step follows the parallel part, so the bar, the Ready state and the completion
    // wait for both the shadow and the figure.
    gameAnimator->Play(GameAnimation::Sequence()->Append(fall)->Execute(*this, [barObject, fighter, onComplete] {
        if (barObject) barObject->SetActive(true);
        if (fighter && fighter->character4D) fighter->SetState(CharacterState::Ready);
        if (onComplete) onComplete();
    }));
}

void BossAppearAnimator::PlayDisappearAnimation(const Completion& onComplete) {
    const Handle<BaseCharacter> boss = TheBoss();
    // One that fell with the hero lies where it fell; its death takes it away.
    if (boss->IsDead()) {
        // The completion is called here too, or the caller would never hear that the exit is over.
        if (onComplete) onComplete();
        return;
    }
    const Handle<Object> portal = disappearPortal;
    const Handle<Object> charge = disappearCharge;
    const Handle<Object> buff = disappearBuff;
    const Handle<Object> place = startBattlePoint;
    // An effect is moved only when it is switched on. Switching off passes an empty handle,
    // because the boss may be destroyed by then.
    const auto show = [](const Handle<Object>& effect, bool on, const Handle<BaseCharacter>& at) {
        if (!effect) return;
        if (on && at) effect->SetWorldPosition(at->Position());
        effect->SetActive(on);
    };
    show(portal, true, boss);
    // Counted from the start, the run begins at 0.25 and ends at 0.75, when the charge shows. The
    // buff follows at 1.5, the boss and the charge go at 1.75, the buff at 2, and the portal at
    // 2.25 together with the completion.
    gameAnimator->Play(GameAnimation::Sequence()
                           ->Delay(0.25f)
                           ->Execute([boss, place] {
                               if (!boss || !place) return;
                               boss->SetState(CharacterState::Run);
                               boss->SetDirection(place->WorldPosition());
                           })
                           ->MoveTo(boss ? Handle<Object>(boss->Owner()) : Handle<Object>(), place, 0.5f)
                           ->Execute([boss, charge, show] {
                               if (boss) boss->SetState(CharacterState::Idle);
                               show(charge, true, boss);
                           })
                           ->Delay(0.75f)
                           ->Execute([buff, boss, show] { show(buff, true, boss); })
                           ->Delay(0.25f)
                           ->Execute([boss, charge, show] {
                               if (boss) {
                                   boss->Owner().SetActive(false);
                                   boss->Owner().Destroy();
                               }
                               show(charge, false, {});
                           })
                           ->Delay(0.25f)
                           ->Execute([buff, show] { show(buff, false, {}); })
                           ->Delay(0.25f)
                           ->Execute([portal, show, onComplete] {
                               show(portal, false, {});
                               if (onComplete) onComplete();
                           }));
}

}  // namespace quellmor
