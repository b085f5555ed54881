/*
 * Schedules one local notification each time the game has loaded, timed for the moment when the
 * offline cap is reached. Its fixed id lets a new start replace the reminder of the previous one.
 */
#include "economy/offline/OfflineRewardsNotificationController.h"

#include "core/events/GameEventsHandler.h"
#include "core/rules/OfflineGameService.h"
#include "platform/engine/Engine.h"

namespace quellmor {

void OfflineRewardsNotificationController::OnCreate() {
    GameEventsHandler::Instance(GetScene()).OnGameLoaded(*this, [this] { HandleAndroidNotifications(); });
}

void OfflineRewardsNotificationController::HandleAndroidNotifications() {
    LocalNotifications& notifications = GetEngine().notifications;
    // Shown and pending reminders go first, so that an old one cannot fire while the player is
    // back. The channel is registered before scheduling, since newer Android versions drop
    // notifications without one.
    notifications.RemoveShown();
    notifications.Cancel(channelId, NotificationId);
    notifications.RegisterChannel({.id = channelId,
                                   .name = "Offline rewards",
                                   .description = "Generic notifications",
                                   .importance = NotificationImportance::Default,
                                   .lockScreenVisibility = LockScreenVisibility::Private});
    notifications.Schedule(channelId, NotificationId, CreateAndroidNotification());
}

LocalNotification OfflineRewardsNotificationController::CreateAndroidNotification() const {
    const OfflineGameService& rules = OfflineGameService::Instance(*this);
    // The cap is in seconds and the clock in milliseconds: 28,800 s adds 28,800,000.
    const auto capMillis = static_cast<std::int64_t>(rules.gameConfiguration.offlineTimeRangeSec.max * 1000);
    return {.title = rules.localization.GetLocalized(localizedTitle),
            .text = rules.localization.GetLocalized(localizedMessage),
            .fireTime = Now() + capMillis};
}

// Registers no channel, so HandleAndroidNotifications has to have run before.
void OfflineRewardsNotificationController::UpdateOfflineRewardNotification() {
    GetEngine().notifications.Schedule(channelId, NotificationId, CreateAndroidNotification());
}

}  // namespace quellmor
