#pragma once

#include <deque>
#include <optional>
#include <string>

#include "core/config/GameConfiguration.h"
#include "core/state/GameState.h"
#include "online/gameservice/GameServiceApi.h"
#include "platform/engine/Routine.h"
#include "presentation/notifications/TextNotification.h"

namespace quellmor {

class RouletteController;

/// A roulette win of gems, as another game told it: both values as they came.
struct NotificationData {
    Json gemAmount;
    Json playerName;
};

/// Tells every player on the game's channel of the player's gem wins at the roulette, and shows the wins that it
/// hears, one at a time, naming the winner. Without a game service it removes itself at game load.
class GlobalNotificationsController final : public Component {
public:
    static constexpr const char* RouletteWinLocalizedNotificationKey = "Roulette.Win.Notification";
    /// The payload's keys of a win.
    static constexpr const char* GemsAmount = "0";
    static constexpr const char* CharacterName = "1";

    /// The settings and the server are those of the game service's client, which finds its endpoint from them and
    /// the configuration in the same way; none without the game service.
    GlobalNotificationsController(GameState& state, const GameConfiguration& configuration,
                                  RouletteController& roulette, GameServiceApi* gameService,
                                  const GameServiceApiSettings* settings, std::string serverUrl)
        : gameState(state),
          gameConfiguration(configuration),
          rouletteController(roulette),
          gameServiceApi(gameService),
          _settings(settings),
          _serverUrl(std::move(serverUrl)) {}

    GameState& gameState;
    const GameConfiguration& gameConfiguration;
    RouletteController& rouletteController;
    const Handle<GameServiceApi> gameServiceApi;
    Handle<TextNotificationPool> textNotificationPool;

    void OnPlayerWonGemsInRoulette(std::int64_t gems);
    void OnGameChannelMessageReceived(const ChannelMessage& message);
    void PlayNotification(const NotificationData& win);
    /// The notice on screen has ended.
    void ActiveNotificationCompleted();

    bool HasActiveNotification() const { return static_cast<bool>(_activeNotification); }
    std::size_t WaitingCount() const { return _notificationQueue.size(); }

    void OnCreate() override;

private:
    void OnGameLoaded();
    Routine PlayNext();

    const GameServiceApiSettings* _settings;
    const std::string _serverUrl;
    Handle<TextNotification> _activeNotification;
    std::deque<NotificationData> _notificationQueue;
};

}  // namespace quellmor
