#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/util/Singleton.h"
#include "online/cards/PlayerInfo.h"
#include "online/gameservice/GameServiceApi.h"

namespace quellmor {

class OfflineGameService;

/// The players' public cards. It publishes the player's own card whenever it changes and keeps every card it has
/// heard of or fetched, so that lists of players cost a request only for those it has not met yet. Without the
/// game service it publishes nothing and finds no card.
class PlayFabPlayerInfoController final : public Singleton<PlayFabPlayerInfoController> {
public:
    using CardListener = std::function<void(const PlayerInfo&)>;

    static constexpr std::int64_t PlayerInfoTtl = GameServiceConst::Unlimited;
    /// The least time between two publications of the own card, in real seconds.
    static constexpr double PublishInterval = 2;

    /// The game service is none in a scene without it.
    PlayFabPlayerInfoController(OfflineGameService& rules, GameServiceApi* gameService)
        : gameServiceApi(gameService), _rules(rules) {}

    const Handle<GameServiceApi> gameServiceApi;

    /// The card of the player as others see it now.
    PlayerInfo CurrentPlayerInfo() const;
    /// Stores the own card, then tells everyone on the game's channel: at the end of the frame, and after that at
    /// most once in each PublishInterval.
    void UpdateCurrentPlayerInfo();
    /// The listener hears the card only when one is found, and never after its owner's end.
    void GetPlayerInfo(const std::string& playFabId, const Tracked& owner, CardListener listener);
    /// A card already met, without asking the service.
    const PlayerInfo* CachedPlayerInfo(const std::string& playFabId) const;

    void OnChannelMessage(const ChannelMessage& message);
    /// The answer to a fetch of that player's card.
    void OnGetPropertyResponse(const GetPropertyResponse& reply, const std::string& playFabId,
                               const CardListener& listener);

    void OnCreate() override;

private:
    void OnGameLoaded();
    Routine Publish();
    void PublishNow();

    OfflineGameService& _rules;
    std::map<std::string, PlayerInfo> _cache;
    RoutineId _publishing = RoutineId::None;
    /// Since the card last went out.
    bool _changed = false;
    /// The card that went out last; one the same is not sent again.
    Json _published;
};

}  // namespace quellmor
