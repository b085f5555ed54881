/*
 * Puts the shared presentation components on one object and connects the rules service's events to
 * the notification controller, so that awards, errors and messages raised by the rules are
 * published on screen.
 */
#include "presentation/PresentationComponents.h"

#include "presentation/audio/AudioController.h"
#include "presentation/gates/RequireStageController.h"
#include "presentation/input/InputScreen.h"
#include "presentation/notifications/NotificationScreen.h"
#include "presentation/text/LManager.h"
#include "presentation/tween/SharedAnimator.h"

namespace quellmor {
namespace {

void AddAudio(Object& object) {
    // The right side of an assignment is evaluated first, so the source is on the object before
    // the controller that plays through it.
    object.Add<AudioController>().source = object.Add<AudioSource>(AudioController::MixerParameter);
}

void Bind(NotificationController& notifications, OfflineGameService& rules) {
    rules.onGoldAwarded.Add(notifications, &NotificationController::PublishGoldAward);
    rules.onGemAwarded.Add(notifications, &NotificationController::PublishGemsAward);
    rules.onExpAwarded.Add(notifications, &NotificationController::PublishExpAward);
    rules.onError.Add(notifications, &NotificationController::PublishError);
    rules.onNotification.Add(notifications, &NotificationController::PublishInfo);
}

}  // namespace

void AddPresentationComponents(Object& object, OfflineGameService& rules) {
    object.Add<LManager>(rules.localization);
    object.Add<SharedAnimator>();
    object.Add<RequireStageController>();
    AddAudio(object);
    // AddNotifications hands back the controller that Bind subscribes, so the rules' events reach
    // it from here on.
    Bind(AddNotifications(object), rules);
    object.Spawn(ui::TapSurface());
}

}  // namespace quellmor
