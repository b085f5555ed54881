#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace quellmor {

class Desktop;

struct LocalNotification {
    std::string title;
    std::string text;
    std::int64_t fireTime = 0;
};

/// Reminders that the desktop shows at a set time, provided that the game is still running then.
class LocalNotifications {
public:
    explicit LocalNotifications(Desktop& desktop) : _desktop(desktop) {}

    /// Replaces the channel's waiting notification of the same id.
    void Schedule(const std::string& channel, int id, LocalNotification notification);
    void Cancel(const std::string& channel, int id);
    void RemoveShown();

    void ShowDue(std::int64_t now);

private:
    Desktop& _desktop;
    std::map<std::pair<std::string, int>, LocalNotification> _waiting;
};

}  // namespace quellmor
