/*
 * Stands in for the key ring and the desktop by recording calls in plain containers. Secrets last
 * as long as the store object, and the desktop's public lists let the owner see what was opened or
 * shown and set what the clipboard returns.
 */
#pragma once

#include <map>
#include <vector>

#include "platform/device/CredentialStore.h"
#include "platform/device/Desktop.h"

// The device of a run with no window, which must leave the real desktop and key ring alone.
namespace quellmor {

class MemoryCredentialStore final : public CredentialStore {
public:
    std::optional<std::string> Get(const std::string& key) override {
        // The check comes first because operator[] would insert an empty secret for an unknown
        // key.
        return _secrets.contains(key) ? std::optional(_secrets[key]) : std::nullopt;
    }
    void Set(const std::string& key, const std::string& secret) override { _secrets[key] = secret; }
    void Delete(const std::string& key) override { _secrets.erase(key); }

private:
    std::map<std::string, std::string> _secrets;
};

class MemoryDesktop final : public Desktop {
public:
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    std::string ClipboardText() override { return clipboard; }
    void ShowNotification(const NotificationChannel& channel, const std::string& title,
                          const std::string& text) override {
        notifications.push_back(title + ": " + text);
        notificationChannels.push_back(channel.id);
    }
    // Only the shown texts are cleared; notificationChannels goes on growing, so the two lists
    // match by index only until the first close.
    void CloseNotifications() override { notifications.clear(); }

    std::vector<std::string> openedUrls;
    std::string clipboard;
    std::vector<std::string> notifications;
    std::vector<std::string> notificationChannels;
};

}  // namespace quellmor
