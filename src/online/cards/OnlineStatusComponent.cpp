/*
 * Drives a widget with three states (loading, online, last login) through up to two requests:
 * whether the player is online and, only if not, when they last logged in. Each SetPlayFabId takes
 * a new number from _asked, and a reply that carries an older number is dropped. _answered turns
 * true once a final state shows, which tells OnEnable to ask again rather than go on waiting.
 */
#include "online/cards/OnlineStatusComponent.h"

#include <algorithm>
#include <cmath>

#include "core/time/TimeText.h"
#include "online/cards/PlayerOnlineService.h"
#include "platform/base/Clock.h"
#include "platform/engine/Engine.h"

namespace quellmor {
namespace {

/// Missing in a scene without the game service, where the widget stays empty.
PlayerOnlineService* ServiceOf(const Component& widget) {
    PlayerOnlineService* service = widget.GetScene().Find<PlayerOnlineService>();
    return service && service->gameServiceApi ? service : nullptr;
}

}  // namespace

// Both times are in milliseconds: a gap of 2500 rounds to 2 seconds and 3500 to 4, while 500 or
// less rounds to 0 and gives none.
std::optional<std::string> OnlineStatusComponent::TimeSinceLogin(std::int64_t loginTime, std::int64_t now) {
    // Halves go to the even neighbour, as in every other version of the game.
    const float seconds = std::nearbyint(static_cast<float>(now - loginTime) / 1000.0f);
    if (seconds <= 0) return std::nullopt;
    // Casting a float beyond int's range is undefined, so the value is capped just below the
    // 32-bit limit of 2147483647.
    return Utils::FormatDaysPretty(static_cast<int>(std::min(seconds, 2.0e9f)));
}

void OnlineStatusComponent::OnEnable() {
    // What was shown may be old by now; an answer still on its way will do.
    if (_answered && !_playFabId.empty()) return SetPlayFabId(_playFabId);
    ShowWaiting();
}

void OnlineStatusComponent::ShowWaiting() {
    onlineView->SetActive(false);
    lastLoginRow->SetActive(false);
    loading->SetActive(ServiceOf(*this) != nullptr);
}

void OnlineStatusComponent::SetPlayFabId(std::string playFabId) {
    _playFabId = std::move(playFabId);
    _answered = false;
    // Counted even when no request follows, so clearing the id also voids replies still on their
    // way.
    const int asked = ++_asked;
    if (Owner().ActiveInScene()) ShowWaiting();
    PlayerOnlineService* service = ServiceOf(*this);
    if (!service || _playFabId.empty()) return;
    service->IsOnline(_playFabId, *this, [this, asked](const OnlineResponse& reply) {
        if (asked == _asked) OnOnline(reply.online);
    });
}

void OnlineStatusComponent::OnOnline(bool online) {
    onlineView->SetActive(online);
    if (online) {
        lastLoginRow->SetActive(false);
        loading->SetActive(false);
        _answered = true;
        return;
    }
    PlayerOnlineService* service = ServiceOf(*this);
    if (!service) return;
    // The current number, not a new one: this request continues the same question, and a later
    // SetPlayFabId voids it too.
    const int asked = _asked;
    service->GetLoginTime(_playFabId, *this, [this, asked](std::int64_t loginTime) {
        if (asked == _asked) OnLoginTime(loginTime);
    });
}

void OnlineStatusComponent::OnLoginTime(std::int64_t loginTime) {
    const std::optional<std::string> since = TimeSinceLogin(loginTime, GetEngine().services.clock.Now());
    if (since) {
        lastLoginView->localizedKey = LastLoginKey;
        lastLoginView->SetArgs({*since});
    } else {
        lastLoginView->localizedKey = UnknownLoginKey;
        lastLoginView->SetArgs({});
    }
    lastLoginRow->SetActive(true);
    loading->SetActive(false);
    _answered = true;
}

}  // namespace quellmor
