#pragma once

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "presentation/tween/GameAnimator.h"

namespace quellmor {

/// A round countdown on game time: it pops in, fills, calls back and shrinks away. The callback runs exactly once,
/// at the end or when the countdown is stopped.
class RadialFillNotificationController : public Component {
public:
    Handle<Image> fillAmount;
    Handle<Canvas> canvas;
    /// What pops in and out.
    Handle<Object> root;
    /// Outside the root, which is inactive between countdowns.
    Handle<GameAnimator> gameAnimator;

    /// Ignored, callback and all, while a countdown runs.
    void TryEnable(GameAnimation::Action onComplete, float respawnTime);
    void TryDisable();

private:
    void OnFilled();
    void CancelMotions();
    void CallBack();

    AnimationPtr _animation;
    AnimationPtr _shrink;
    GameAnimation::Action _onComplete;
};

}  // namespace quellmor
