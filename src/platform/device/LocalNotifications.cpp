#include "platform/device/LocalNotifications.h"

#include "platform/device/Desktop.h"

namespace quellmor {

void LocalNotifications::Schedule(const std::string& channel, int id, LocalNotification notification) {
    _waiting[{channel, id}] = std::move(notification);
}

void LocalNotifications::Cancel(const std::string& channel, int id) {
    _waiting.erase({channel, id});
}

void LocalNotifications::RemoveShown() {
    _desktop.CloseNotifications();
}

void LocalNotifications::ShowDue(std::int64_t now) {
    std::erase_if(_waiting, [&](const auto& entry) {
        const LocalNotification& notification = entry.second;
        if (notification.fireTime > now) return false;
        _desktop.ShowNotification(notification.title, notification.text);
        return true;
    });
}

}  // namespace quellmor
