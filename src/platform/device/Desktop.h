#pragma once

#include <string>

namespace quellmor {

/// What the game asks of the desktop around its window.
class Desktop {
public:
    virtual ~Desktop() = default;

    /// Shows an http or https address in the player's browser.
    virtual void OpenUrl(const std::string& url) = 0;
    virtual std::string ClipboardText() = 0;
    virtual void ShowNotification(const std::string& title, const std::string& text) = 0;
    virtual void CloseNotifications() = 0;
};

}  // namespace quellmor
