/*
 * Steps the running animations once a frame and drops those that have ended, were cancelled or
 * threw.
 */
#include "presentation/tween/GameAnimator.h"

#include <algorithm>

namespace quellmor {

void GameAnimator::Remove(const AnimationPtr& animation) {
    const auto found = std::ranges::find(_animations, animation);
    if (found != _animations.end()) _animations.erase(found);
}

void GameAnimator::CompleteAll() {
    // The list is emptied first, so what an ending action plays is kept for the next step.
    for (const AnimationPtr& animation : std::exchange(_animations, {})) {
        if (!animation->Cancelled()) animation->Complete();
    }
}

void GameAnimator::OnUpdate(float deltaTime) {
    if (_animations.empty()) return;
    // A step may call Play or Remove, which would break a loop over _animations itself.
    _frameAnimations = _animations;
    for (const AnimationPtr& animation : _frameAnimations) {
        // Stays false when Play throws, which gets the animation dropped.
        bool goesOn = false;
        Log::Catching("GameAnimator", [&] {
            if (IsPlaying(animation)) animation->Play(deltaTime);
            goesOn = IsPlaying(animation);
        });
        if (!goesOn) Remove(animation);
    }
    _frameAnimations.clear();
}

}  // namespace quellmor
