/*
 * Holds notifications in memory until a caller's clock reaches their fire time. Channels must be
 * registered before anything is scheduled on them, and ShowDue has to be called repeatedly, since
 * nothing here runs on a timer. It moves due entries out of the waiting map, hands them to the
 * desktop and then raises the event.
 */
#include "platform/device/LocalNotifications.h"

#include <vector>

#include "platform/base/Log.h"
#include "platform/device/Desktop.h"

namespace quellmor {

void LocalNotifications::RegisterChannel(NotificationChannel channel) {
    // Copied first, because the channel itself is moved from in the next call.
    std::string id = channel.id;
    _channels.insert_or_assign(std::move(id), std::move(channel));
}

const NotificationChannel* LocalNotifications::FindChannel(const std::string& id) const {
    const auto found = _channels.find(id);
    return found == _channels.end() ? nullptr : &found->second;
}

void LocalNotifications::Schedule(const std::string& channel, int id, LocalNotification notification) {
    if (!FindChannel(channel))
        return Log::Warning("[LocalNotifications] No channel {} for notification {}", channel, id);
    _waiting[{channel, id}] = std::move(notification);
}

void LocalNotifications::Cancel(const std::string& channel, int id) {
    _waiting.erase({channel, id});
}

const LocalNotification* LocalNotifications::Find(const std::string& channel, int id) const {
    const auto found = _waiting.find({channel, id});
    return found == _waiting.end() ? nullptr : &found->second;
}

void LocalNotifications::RemoveShown() {
    _desktop.CloseNotifications();
}

void LocalNotifications::ShowDue(std::int64_t now) {
    std::vector<ReceivedNotification> due;
    // Everything due leaves _waiting before listeners run, so one that schedules again cannot
    // disturb this walk. Its new entry waits for the next ShowDue, even if already due.
    std::erase_if(_waiting, [&](const auto& entry) {
        // With now at 100, a fireTime of 100 is due and 101 stays.
        if (entry.second.fireTime > now) return false;
        due.push_back({entry.first.first, entry.first.second, entry.second});
        return true;
    });
    for (const ReceivedNotification& received : due) {
        const NotificationChannel* channel = FindChannel(received.channel);
        // A silenced channel's notification is dropped here without an event, as it has already
        // left _waiting.
        if (!channel || channel->importance == NotificationImportance::None) continue;
        _desktop.ShowNotification(*channel, received.notification.title, received.notification.text);
        onNotificationReceived.RaiseIsolated(received);
    }
}

}  // namespace quellmor
