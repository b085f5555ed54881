#pragma once

#include <vector>

#include "platform/device/Desktop.h"

namespace quellmor {

/// The real desktop: xdg-open, the window system's clipboard and libnotify. What it lacks is only logged.
class SystemDesktop final : public Desktop {
public:
    ~SystemDesktop() override;

    void OpenUrl(const std::string& url) override;
    std::string ClipboardText() override;
    void ShowNotification(const NotificationChannel& channel, const std::string& title,
                          const std::string& text) override;
    void CloseNotifications() override;

private:
    std::vector<void*> _shown;
};

}  // namespace quellmor
