/*
 * Keeps one local notification pending for the next free spin. Once the game has loaded, the old
 * notification is cleared, the channel registered, a fresh notification scheduled and the receive
 * handler attached. Afterwards it is scheduled again when it is received, or when
 * UpdateFreeSpinNotification is called. Each path takes its content and time from
 * CreateAndroidNotification, which reads the current game state.
 */
#include "economy/roulette/RouletteFreeSpinNotificationController.h"

#include <algorithm>

#include "core/events/GameEventsHandler.h"
#include "core/rules/OfflineGameService.h"
#include "platform/engine/Engine.h"

namespace quellmor {

void RouletteFreeSpinNotificationController::OnCreate() {
    GameEventsHandler::Instance(GetScene()).OnGameLoaded(*this, [this] { HandleAndroidNotifications(); });
}

void RouletteFreeSpinNotificationController::HandleAndroidNotifications() {
    LocalNotifications& notifications = GetEngine().notifications;
    notifications.RemoveShown();
    // Notifications shown and notifications still pending are separate, so both are cleared before
    // a new one is scheduled.
    notifications.Cancel(channelId, NotificationId);
    // Android 8 and later drop notifications whose channel does not exist, so the channel is
    // registered before the first Schedule.
    notifications.RegisterChannel({.id = channelId,
                                   .name = "Roulette free spin",
                                   .description = "Generic notifications",
                                   .importance = NotificationImportance::Default,
                                   .lockScreenVisibility = LockScreenVisibility::Private});
    notifications.Schedule(channelId, NotificationId, CreateAndroidNotification());
    notifications.onNotificationReceived.Add(
        *this, &RouletteFreeSpinNotificationController::OnNotificationReceivedHandler);
}

void RouletteFreeSpinNotificationController::OnNotificationReceivedHandler(const ReceivedNotification& received) {
    // Events for other channels or ids must not move this reminder.
    if (received.channel != channelId || received.id != NotificationId) return;
    // The reminder has been seen; the next one waits for the spin after, or one interval when none was taken.
    LocalNotifications& notifications = GetEngine().notifications;
    notifications.Cancel(channelId, NotificationId);
    notifications.Schedule(channelId, NotificationId, CreateAndroidNotification());
}

LocalNotification RouletteFreeSpinNotificationController::CreateAndroidNotification() const {
    const OfflineGameService& rules = OfflineGameService::Instance(*this);
    // A time already past gives 0 rather than a negative wait. With the next spin at 5000000 and
    // now at 4400000, 600000 ms are left.
    std::int64_t timeLeft = std::max<std::int64_t>(rules.gameState.rouletteState.nextFreeSpinTimeMillis - Now(), 0);
    if (timeLeft == 0) timeLeft = rules.gameConfiguration.rouletteSettings.freeSpinResetIntervalMillis;
    return {.title = rules.localization.GetLocalized(localizedTitle),
            .text = rules.localization.GetLocalized(localizedMessage),
            .fireTime = Now() + timeLeft};
}

// Reads the next free spin time from the game state, so that time must be set before this is
// called.
void RouletteFreeSpinNotificationController::UpdateFreeSpinNotification() {
    GetEngine().notifications.Schedule(channelId, NotificationId, CreateAndroidNotification());
}

}  // namespace quellmor
