/*
 * Plays scale changes and a text flash through a GameAnimator. Scale and TextErrorAnimation guard
 * themselves with a status that their last step sets back to Idle, ScaleAnimationComponent asks
 * whether its stored sequence still plays, and ContinuousScale lets steps overlap and keeps them
 * in a list, so that it can cancel them when it is disabled.
 */
#include "presentation/motion/ScaleMotions.h"

#include "presentation/tween/Shortcuts.h"

namespace quellmor {

void Scale::Play() {
    if (status != TransitionStatus::Idle) return;
    status = TransitionStatus::InTransition;
    Owner().scale = from;
    gameAnimator->Play(GameAnimation::Sequence()->Scale(Owner(), to, duration)->Execute(*this, [this] {
        // Idle is set before the event, so that a listener that calls Play again is not turned
        // away.
        status = TransitionStatus::Idle;
        onComplete.Raise();
        if (disableOnComplete) SetEnabled(false);
    }));
}

void ScaleAnimationComponent::Play() {
    if (IsPlaying(_scaleAnimation)) return;
    // The way back leads to the scale read while the sequence is built. A second pulse begun
    // midway would take a half-grown scale for home.
    _scaleAnimation =
        GameAnimation::Sequence()->Scale(Owner(), scale, duration)->Scale(Owner(), Owner().scale, duration);
    gameAnimator->Play(_scaleAnimation);
}

void ContinuousScale::Play() {
    // Steps add to the last target, not to the current scale: two quick requests of 0.1 from 1 aim
    // at 1.2.
    _targetScale += scalePerStep;
    std::erase_if(_steps, std::not_fn(IsPlaying));
    _steps.push_back(GameAnimation::Sequence()->Scale(Owner(), _targetScale, stepDuration)->Execute(*this, [this] {
        onStepCompleted.Raise();
    }));
    gameAnimator->Play(_steps.back());
}

void ContinuousScale::OnEnable() {
    _initialScale = _targetScale = Owner().scale;
    MotionComponent::OnEnable();
}

void ContinuousScale::OnDisable() {
    // A step that went on would undo the reset.
    for (const AnimationPtr& step : std::exchange(_steps, {})) step->Cancel();
    Owner().scale = _initialScale;
}

void TextErrorAnimation::Play() {
    if (status != TransitionStatus::Idle) return;
    status = TransitionStatus::InTransition;
    gameAnimator->Play(
        Utils::ErrorFlash(*text, text->color)->OnComplete(*this, [this] { status = TransitionStatus::Idle; }));
}

}  // namespace quellmor
