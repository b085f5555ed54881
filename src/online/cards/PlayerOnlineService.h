#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/util/Singleton.h"
#include "online/cards/PlayerInfo.h"
#include "online/gameservice/GameServiceApi.h"

namespace quellmor {

class PlayFab;

/// Presence: the player's login time is stored at every game load, and anyone may ask whether a player is online
/// or when they last logged in. Without the game service no answer comes.
class PlayerOnlineService final : public Singleton<PlayerOnlineService> {
public:
    /// The game service is none in a scene without it.
    PlayerOnlineService(PlayFab& playFab, GameServiceApi* gameService)
        : gameServiceApi(gameService), _playFab(playFab) {}

    const Handle<GameServiceApi> gameServiceApi;

    /// The handlers hear their answer only while their owner lives.
    void IsOnline(const std::string& playFabId, const Tracked& owner,
                  std::function<void(const OnlineResponse&)> handler);
    /// In Unix milliseconds; now when the player has stored none.
    void GetLoginTime(const std::string& playFabId, const Tracked& owner,
                      std::function<void(std::int64_t)> handler);

    void OnCreate() override;

private:
    void OnGameLoaded();

    PlayFab& _playFab;
};

}  // namespace quellmor
