/*
 * Sends failures and player events outward. An error is either published as a localized text or
 * only logged, depending on its code. An event goes to the REST service if one is present and to
 * PlayFab either way, and a failed PlayFab call comes back through the same error handler.
 */
#include "core/rules/OfflineGameService.h"
#include "core/util/Collections.h"
#include "platform/accounts/PlayFab.h"
#include "platform/webshop/XsollaError.h"

namespace quellmor {

void OfflineGameService::HandleError(const PlayFabError& error) const {
    using enum PlayFabErrorCode;
    // Codes outside this list reach only the log. Each code listed needs a text under "Errors."
    // plus its name, such as Errors.NameNotAvailable.
    constexpr PlayFabErrorCode Shown[] = {InvalidParams,       AccountNotFound,
                                          InvalidEmailAddress, EmailAddressNotAvailable,
                                          NameNotAvailable,    InvalidEmailOrPassword};
    if (Utils::Contains(error.code, Shown)) {
        PublishError(localization.GetLocalized(fmt::format("Errors.{0}", NameOf(error.code))));
    } else {
        Log::Warning("HandleError error={0} message={1}", NameOf(error.code), error.message);
    }
}

void OfflineGameService::HandleError(const XsollaError& error) const {
    Log::Warning("HandleError error={0} message={1}", error.code, error.message);
}

void OfflineGameService::PlayFabPlayerEvent(PlayFabPlayerEventType type, Json::Object eventData) {
    // Takes over eventData by move, so both receivers below must read it from here.
    const EventRequest event{playFab.PlayFabId(), std::string(NameOf(type)), std::move(eventData)};
    if (EventPublisher* restApi = gameServiceRestApi.Get()) restApi->PublishEvent(event);

    const auto logId = [type](const WritePlayerEventRequest::Result& result) {
        Log::Info("Event {0} published {1}", NameOf(type), result.EventId);
    };
    playFab.Call(WritePlayerEventRequest{event.eventName, event.eventData}, logId,
                 TiedTo(*this, [this](const PlayFabError& error) { HandleError(error); }));
}

}  // namespace quellmor
