/*
 * Builds short stock motions for texts and objects out of sequences and colour tweens. All but
 * ErrorFlash hand the result straight to the given animator.
 */
#include "presentation/tween/Shortcuts.h"

#include "presentation/tween/SimpleAnimations.h"

namespace quellmor::Utils {

void PlayUpdateTextAnimation(GameAnimator& gameAnimator, Graphic& text, GameAnimation::Action onUpdate) {
    PlayUpdateTextAnimation(gameAnimator, text, text.color, std::move(onUpdate));
}

void PlayUpdateTextAnimation(GameAnimator& gameAnimator, Graphic& text, Color resting,
                             GameAnimation::Action onUpdate) {
    // The alpha comes back to 1 whatever alpha `resting` has; only its other channels are kept.
    gameAnimator.Play(GameAnimation::Sequence()
                          ->Color(text, resting.WithAlpha(0.5f), QuickMotion)
                          ->Execute(std::move(onUpdate))
                          ->Color(text, resting.WithAlpha(1), QuickMotion));
}

// The action runs on the frame after the scaling ends, also when that ended early because the
// object is gone.
void ScaleDownComponent(GameAnimator& gameAnimator, Object& object, GameAnimation::Action onComplete) {
    gameAnimator.Play(GameAnimation::Sequence()->Scale(object, {}, QuickMotion)->Execute(std::move(onComplete)));
}

void OpacityAnimation(GameAnimator& gameAnimator, Graphic& graphic, float opacity) {
    // The end colour is fixed at the call, so a later change of tint is overwritten.
    gameAnimator.Play(ColorAnimation::Create(graphic, graphic.color.WithAlpha(opacity), QuickMotion));
}

// With 3 frames the action runs on the fourth step.
void DelayFrames(GameAnimator& gameAnimator, GameAnimation::Action action, int frames) {
    gameAnimator.Play(
        GameAnimation::Sequence()->Append(FramesDelayAnimation::Create(frames))->Execute(std::move(action)));
}

ParallelPtr ErrorFlash(Graphic& text, Color resting) {
    constexpr Color Red{1, 0, 0, 1};
    // Both lanes take two QuickMotions, 0.3 s, so size and colour peak together. The scale settles
    // at 1, whatever it was before.
    Object& object = text.Owner();
    return GameAnimation::Parallel()
        ->Append(GameAnimation::Sequence()
                     ->Scale(object, Vec2::All(1.25f), QuickMotion)
                     ->Scale(object, Vec2::All(1), QuickMotion))
        ->Append(GameAnimation::Sequence()->Color(text, Red, QuickMotion)->Color(text, resting, QuickMotion));
}

}  // namespace quellmor::Utils
