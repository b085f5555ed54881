#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/ui/text/Label.h"
#include "presentation/text/LocalizedText.h"

namespace quellmor {

/// Whether a player is online, and when not, how long ago they last logged in. It waits, showing its loading
/// mark, until the game service answers, and asks again each time it shows anew.
class OnlineStatusComponent final : public Component {
public:
    /// Shown while the player is online.
    Handle<Object> onlineView;
    /// One argument: the time since the last login.
    Handle<LocalizedText> lastLoginView;
    /// What shows and hides with lastLoginView.
    Handle<Object> lastLoginRow;
    Handle<Object> loading;

    const std::string& PlayFabId() const { return _playFabId; }
    /// Asks anew.
    void SetPlayFabId(std::string playFabId);

    static constexpr const char* LastLoginKey = "Cards.LastLogin";
    /// Shown in place of a time that is not in the past, or of none at all.
    static constexpr const char* UnknownLoginKey = "Cards.LastLogin.Unknown";

    /// The time since a login at that moment, in its largest whole unit; none unless it is in the past.
    static std::optional<std::string> TimeSinceLogin(std::int64_t loginTime, std::int64_t now);

    void OnEnable() override;

private:
    void ShowWaiting();
    void OnOnline(bool online);
    void OnLoginTime(std::int64_t loginTime);

    std::string _playFabId;
    /// Answers to an earlier id that come late count for nothing.
    int _asked = 0;
    bool _answered = false;
};

}  // namespace quellmor
