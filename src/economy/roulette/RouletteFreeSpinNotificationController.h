#pragma once

#include <string>

#include "platform/device/LocalNotifications.h"
#include "platform/engine/Component.h"

namespace quellmor {

/// Tells the player when the next free spin of the wheel is ready.
class RouletteFreeSpinNotificationController final : public Component {
public:
    static constexpr int NotificationId = 1;

    std::string localizedTitle = "Roulette.Notification.Title";
    std::string localizedMessage = "Roulette.Notification.Message";
    std::string channelId = "roulette_free_spin_channel_id";

    void OnCreate() override;
    void HandleAndroidNotifications();
    /// Due when the free spin is, or one interval from now when it is due already.
    LocalNotification CreateAndroidNotification() const;
    void UpdateFreeSpinNotification();
    /// Sends the next reminder once this one has shown.
    void OnNotificationReceivedHandler(const ReceivedNotification& received);
};

}  // namespace quellmor
