#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "platform/base/Event.h"

namespace quellmor {

class Desktop;

/// How insistently a channel's notifications are shown. Default is the usual level; None shows nothing.
enum class NotificationImportance { None = 0, Min = 1, Low = 2, Default = 3, High = 4 };

/// How much of a notification a locked screen shows.
enum class LockScreenVisibility { Secret = -1, Private = 0, Public = 1 };

/// A kind of notification that the player can recognise and silence on its own. Every notification is sent on one.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
    LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Private;
    bool canBypassDoNotDisturb = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::int64_t fireTime = 0;
};

/// A notification that has just been shown.
struct ReceivedNotification {
    std::string channel;
    int id = 0;
    LocalNotification notification;
};

/// Reminders that the desktop shows at a set time, provided that the game is still running then.
class LocalNotifications {
public:
    explicit LocalNotifications(Desktop& desktop) : _desktop(desktop) {}

    /// Registering a channel again replaces its settings.
    void RegisterChannel(NotificationChannel channel);
    const NotificationChannel* FindChannel(const std::string& id) const;

    /// Replaces the channel's waiting notification of the same id. A channel that was never registered takes
    /// nothing.
    void Schedule(const std::string& channel, int id, LocalNotification notification);
    void Cancel(const std::string& channel, int id);
    const LocalNotification* Find(const std::string& channel, int id) const;
    void RemoveShown();

    /// Shows what is due, then announces each one; a listener may schedule again.
    void ShowDue(std::int64_t now);

    Event<const ReceivedNotification&> onNotificationReceived;

private:
    Desktop& _desktop;
    std::map<std::string, NotificationChannel> _channels;
    std::map<std::pair<std::string, int>, LocalNotification> _waiting;
};

}  // namespace quellmor
