/*
 * Runs a countdown as two animations in turn: TryEnable pops the root in while the image fills,
 * and OnFilled then queues the shrink that ends in TryDisable. Both OnFilled and TryDisable go
 * through CallBack, which empties _onComplete, so whichever comes first uses it up.
 */
#include "presentation/notifications/RadialFillNotificationController.h"

#include "presentation/tween/Shortcuts.h"

namespace quellmor {

void RadialFillNotificationController::TryEnable(GameAnimation::Action onComplete, float respawnTime) {
    if (IsPlaying(_animation)) return;
    // A shrink left over from the last countdown would otherwise hide the new one through
    // TryDisable.
    CancelMotions();
    _onComplete = std::move(onComplete);
    canvas->SetEnabled(true);
    root->scale = {};
    root->SetActive(true);

    const auto fill = TiedTo(*fillAmount, [image = fillAmount](float amount) { image->fillAmount = amount; });
    // The group waits for its slower child, so a respawnTime below the pop-in's length does not
    // shorten it.
    _animation = GameAnimation::Parallel()
                     ->Append(GameAnimation::Sequence()
                                  ->Scale(root, Vec2::All(1.25f), 0.3f)
                                  ->Scale(root, Vec2::All(1), Utils::QuickMotion))
                     ->Append(InterpolationAnimation::Create(0, 1, fill, respawnTime))
                     ->OnComplete(*this, &RadialFillNotificationController::OnFilled);
    gameAnimator->Play(_animation);
}

void RadialFillNotificationController::OnFilled() {
    fillAmount->fillAmount = 1;
    // Queued before the callback, so that a countdown which the callback starts can cancel it.
    _shrink = GameAnimation::Sequence()
                  ->Scale(root, {}, Utils::QuickMotion)
                  ->Execute(*this, &RadialFillNotificationController::TryDisable);
    gameAnimator->Play(_shrink);
    CallBack();
}

void RadialFillNotificationController::TryDisable() {
    CancelMotions();
    canvas->SetEnabled(false);
    root->SetActive(false);
    CallBack();
}

void RadialFillNotificationController::CancelMotions() {
    if (_animation) _animation->Cancel();
    if (_shrink) _shrink->Cancel();
}

void RadialFillNotificationController::CallBack() {
    // Emptied before the call, so a callback that starts the next countdown keeps the action it
    // sets.
    if (const auto callback = std::exchange(_onComplete, {})) callback();
}

}  // namespace quellmor
