/*
 * Records when the player last loaded the game and answers questions about any player's presence.
 * OnCreate subscribes to the load event, and each load writes the current time under the player's
 * own id. GetLoginTime reads with the same executor name and key as that write, so the two must
 * change together. IsOnline hands its question straight to the service.
 */
#include "online/cards/PlayerOnlineService.h"

#include "core/events/GameEventsHandler.h"
#include "platform/accounts/PlayFab.h"
#include "platform/base/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/json/Records.h"

namespace quellmor {
namespace {

/// A stored login time, as an object or the JSON text of one.
std::optional<std::int64_t> ReadLoginTime(const Json& data) {
    // An object with the value 5000 and the JSON text of that object both give 5000. A bare number
    // gives none, and so does text that fails to parse.
    try {
        const Json parsed = data.IsString() ? Json::Parse(data.AsString()) : data;
        if (!parsed.IsObject()) return std::nullopt;
        return FromJson<LongData>(parsed).value;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace

void PlayerOnlineService::OnCreate() {
    GameEventsHandler::Instance(*this).OnGameLoaded(*this, &PlayerOnlineService::OnGameLoaded);
}

void PlayerOnlineService::OnGameLoaded() {
    GameServiceApi* api = gameServiceApi.Get();
    const std::string playFabId = _playFab.PlayFabId();
    // The id names both the executor and the key, so nothing is written while the account has
    // none.
    if (!api || playFabId.empty()) return;
    const LongData now{GetEngine().services.clock.Now()};
    api->SetProperty({.executorName = playFabId,
                      .key = PlayerCardKeys::LoginTime(playFabId),
                      .ttlMillis = GameServiceConst::Unlimited,
                      .data = Json::Object{{"value", now.value}}},
                     *this, {});
}

void PlayerOnlineService::IsOnline(const std::string& playFabId, const Tracked& owner,
                                   std::function<void(const OnlineResponse&)> handler) {
    if (GameServiceApi* api = gameServiceApi.Get())
        api->IsOnline({.playFabId = playFabId}, owner, std::move(handler));
}

void PlayerOnlineService::GetLoginTime(const std::string& playFabId, const Tracked& owner,
                                       std::function<void(std::int64_t)> handler) {
    GameServiceApi* api = gameServiceApi.Get();
    if (!api) return;
    api->GetProperty(
        {.executorName = playFabId, .key = PlayerCardKeys::LoginTime(playFabId)}, owner,
        [&clock = GetEngine().services.clock, handler = std::move(handler)](const GetPropertyResponse& reply) {
            // The fallback is the time when the answer arrives, not when it was asked for.
            handler(ReadLoginTime(reply.data).value_or(clock.Now()));
        });
}

}  // namespace quellmor
