#pragma once

#include <string>

#include "platform/device/LocalNotifications.h"

namespace quellmor {

/// What the game asks of the desktop around its window.
class Desktop {
public:
    virtual ~Desktop() = default;

    /// Shows an http or https address in the player's browser.
    virtual void OpenUrl(const std::string& url) = 0;
    virtual std::string ClipboardText() = 0;
    /// The channel says how insistently to show it.
    virtual void ShowNotification(const NotificationChannel& channel, const std::string& title,
                                  const std::string& text) = 0;
    virtual void CloseNotifications() = 0;
};

}  // namespace quellmor
