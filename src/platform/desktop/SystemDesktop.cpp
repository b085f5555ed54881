#include "platform/desktop/SystemDesktop.h"

#include <thread>
#include <utility>

#include <libnotify/notify.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/Log.h"
#include "platform/base/Owned.h"
#include "platform/sdl/Sdl.h"

namespace quellmor {

SystemDesktop::~SystemDesktop() {
    CloseNotifications();
    if (notify_is_initted()) notify_uninit();
}

void SystemDesktop::OpenUrl(const std::string& url) {
    // Anything else could be taken for an option, or start a program on this machine.
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        return Log::Warning("[Desktop] Not a web address: {}", url);
    }
    std::string program = "xdg-open";
    std::string argument = url;
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    // A browser that inherited our sockets would keep them open after the game has ended.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const Owned<posix_spawn_file_actions_t, posix_spawn_file_actions_destroy> cleanUp(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);

    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments, environ) != 0) {
        return Log::Warning("[Desktop] No browser could be started for {}", url);
    }
    // xdg-open may last as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

std::string SystemDesktop::ClipboardText() {
    const Owned<char, SDL_free> text(SDL_GetClipboardText());
    return text ? text.get() : "";
}

void SystemDesktop::ShowNotification(const NotificationChannel& channel, const std::string& title,
                                     const std::string& text) {
    if (!notify_is_initted()) notify_init("Quellmor");
    NotifyNotification* notification = notify_notification_new(title.c_str(), text.c_str(), nullptr);
    // A desktop knows no channels; their importance is the closest it has. Critical would stay until dismissed.
    notify_notification_set_urgency(notification, channel.importance < NotificationImportance::Default
                                                      ? NOTIFY_URGENCY_LOW
                                                      : NOTIFY_URGENCY_NORMAL);
    _shown.push_back(notification);
    if (!notify_notification_show(notification, nullptr))
        Log::Warning("[Desktop] Notifications cannot be shown here");
}

void SystemDesktop::CloseNotifications() {
    for (void* notification : std::exchange(_shown, {})) {
        notify_notification_close(static_cast<NotifyNotification*>(notification), nullptr);
        g_object_unref(notification);
    }
}

}  // namespace quellmor
