#pragma once

#include <string>

#include "platform/device/LocalNotifications.h"
#include "platform/engine/Component.h"

namespace quellmor {

/// Reminds the player when the time away would be full: each start moves the reminder to one full cap from now.
class OfflineRewardsNotificationController final : public Component {
public:
    static constexpr int NotificationId = 0;

    std::string localizedTitle = "Offline.NotificationTitle";
    std::string localizedMessage = "Offline.NotificationMessage";
    std::string channelId = "offline_rewards_channel_id";

    void OnCreate() override;
    void HandleAndroidNotifications();
    LocalNotification CreateAndroidNotification() const;
    void UpdateOfflineRewardNotification();
};

}  // namespace quellmor
