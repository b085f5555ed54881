#pragma once

#include <filesystem>
#include <optional>

#include "core/content/GameContent.h"
#include "core/state/GameState.h"
#include "economy/ads/AdsScreens.h"
#include "economy/shop/PurchaseServices.h"
#include "online/BuildSettings.h"
#include "online/gameservice/GameServiceApiSettings.h"
#include "platform/accounts/PlayFabClient.h"
#include "platform/engine/Engine.h"
#include "platform/rooms/RoomClient.h"
#include "platform/sandbox/LogAnalytics.h"
#include "platform/sandbox/QuietSandboxes.h"
#include "platform/sandbox/SandboxAds.h"
#include "platform/sandbox/SandboxGoogleSignIn.h"
#include "platform/sandbox/SandboxStore.h"
#include "platform/webshop/WebShopClient.h"
#include "server/Server.h"

namespace quellmor {

struct GameOptions {
    std::filesystem::path dataFolder;
    /// Empty runs a server inside the game.
    std::string serverUrl;
    PasswordCost passwordCost = PasswordCost::Standard;
    /// In place of the build's own, to play the build for another store or portal.
    std::optional<Platform> platform;
    /// Milliseconds held back each way on the room service, to play as if it were far.
    int roomDelay = 0;
};

/// One run of Quellmor, from launch to quit: all that outlives a reload of the scene. The window and playtest
/// both host it. Throws, in words meant for the player, when it cannot start.
class Game {
public:
    Game(const Services& services, const GameOptions& options);
    ~Game();

    Engine& GetEngine() { return _engine; }
    const GameContent& Content() const { return _content; }
    const GameState& State() const { return _state; }
    /// The stand-in advertising services: playtest tells them how each advertisement ends.
    SandboxAds& Ads() { return _ads; }
    /// The stand-in store: playtest tells it how each purchase ends.
    SandboxStore& Store() { return _store; }

private:
    std::string StartServer(const GameOptions& options);
    void BuildScene(Object& root);

    GameContent _content;
    const GameConfigurationDto _builtInValues;
    GameState _state;
    Engine _engine;

    std::optional<Server> _server;
    const std::string _serverUrl;
    const BuildSettings _build;
    const GameServiceApiSettings _gameService;
    PlayFabClient _playFab;
    SandboxGoogleSignIn _google;
    /// The server's web shop, and its login in place of a stand-in's.
    WebShopClient _webShop;
    SandboxY8Portal _y8{_engine.replies};
    SandboxCrashReporter _crashReporter;
    SandboxAds _ads{_engine.replies};
    const AdsServices _adsServices{_ads, _ads, _ads, _ads, _ads};
    SandboxStore _store;
    LogAnalytics _analytics;
    const PurchaseServices _purchases;
    RoomClient _rooms;
    const RoomClientOptions _roomsConnection;
};

}  // namespace quellmor
