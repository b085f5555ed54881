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
    notifications.Cancel(channelId, NotificationId);
    notifications.Schedule(channelId, NotificationId, CreateAndroidNotification());
}

LocalNotification RouletteFreeSpinNotificationController::CreateAndroidNotification() const {
    const OfflineGameService& rules = OfflineGameService::Instance(*this);
    std::int64_t timeLeft = std::max<std::int64_t>(rules.gameState.rouletteState.nextFreeSpinTimeMillis - Now(), 0);
    if (timeLeft == 0) timeLeft = rules.gameConfiguration.rouletteSettings.freeSpinResetIntervalMillis;
    return {.title = rules.localization.GetLocalized(localizedTitle),
            .text = rules.localization.GetLocalized(localizedMessage),
            .fireTime = Now() + timeLeft};
}

void RouletteFreeSpinNotificationController::UpdateFreeSpinNotification() {
    GetEngine().notifications.Schedule(channelId, NotificationId, CreateAndroidNotification());
}

}  // namespace quellmor
