#pragma once

#include "presentation/tween/GameAnimator.h"

namespace quellmor::Utils {

/// The length of the small motions that all screens share.
inline constexpr float QuickMotion = 0.15f;

/// Dims a text, lets `onUpdate` change it at the faintest point, and brings it back.
void PlayUpdateTextAnimation(GameAnimator& gameAnimator, Graphic& text, GameAnimation::Action onUpdate);
/// The same for a text that may be in the middle of a flash, whose present colour is not the one to return to.
void PlayUpdateTextAnimation(GameAnimator& gameAnimator, Graphic& text, Color resting,
                             GameAnimation::Action onUpdate);

void ScaleDownComponent(GameAnimator& gameAnimator, Object& object, GameAnimation::Action onComplete);
void OpacityAnimation(GameAnimator& gameAnimator, Graphic& graphic, float opacity);
/// The action runs on the step after the wait, which is the animator's second at the earliest.
void DelayFrames(GameAnimator& gameAnimator, GameAnimation::Action action, int frames);

/// Builds the motion of a text that objects: it swells and turns red, and settles again.
ParallelPtr ErrorFlash(Graphic& text, Color resting);

}  // namespace quellmor::Utils
