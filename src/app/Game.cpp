#include "app/Game.h"

#include "app/MainScene.h"
#include "arena/network/ArenaNetwork.h"
#include "economy/store/StoreCatalogue.h"
#include "economy/store/StoreScreens.h"
#include "economy/webshop/PaymentScreens.h"
#include "economy/webshop/WebShopSettingsFile.h"
#include "online/signin/TestSignInScreen.h"
#include "platform/base/Files.h"
#include "platform/net/Url.h"

namespace quellmor {
namespace {

// The platform option replaces only the platform; every other setting stays as loaded for this
// server address.
BuildSettings BuildFor(const GameOptions& options, std::string_view serverUrl) {
    BuildSettings build = BuildSettings::Load(ContentFolder() / "build.json", serverUrl);
    if (options.platform) build.platform = *options.platform;
    return build;
}

}  // namespace

Game::Game(const Services& services, const GameOptions& options)
    : _content(LoadContent(ContentFolder())),
      _builtInValues(GameConfigurationDto::Of(_content.configuration)),
      _engine(services),
      _serverUrl(StartServer(options)),
      _build(BuildFor(options, _serverUrl)),
      _gameService(GameServiceApiSettings::Load(ContentFolder() / "gameservice.json")),
      _playFab(_engine.replies, {.url = _serverUrl, .titleId = _build.playFabTitleId}),
      _google(_engine.replies, options.dataFolder / "sandbox-google-account"),
      _webShop(_engine.replies, _engine.services.clock,
               {.url = _serverUrl,
                .userToken = [this] { return _state.xSollaToken; },
                .sessionTicket = [this] { return _playFab.SessionTicket(); },
                .keepToken = [this](const std::string& token) { _state.xSollaToken = token; }}),
      _store(_engine.replies, _engine.services.clock, _engine.services.seed,
             LoadStoreCatalogue(ContentFolder(), _content.configuration.catalogItemCollection)),
      _analytics(options.dataFolder / "analytics.log", _engine.services.clock),
      _purchases{.store = &_store,
                 .webShop = &_webShop,
                 .analytics = &_analytics,
                 .webShopSettings = LoadWebShopSettings(ContentFolder() / "webshop.json"),
                 .platform = _build.platform},
      _rooms(_engine.services.clock),
      _roomsConnection{.endpoint = RoomsEndpoint(_serverUrl),
                       .authorization = [this] { return _playFab.SessionTicket(); },
                       .addedDelay = options.roomDelay} {
    _engine.LoadScene([this](Object& root) { BuildScene(root); });
}

Game::~Game() {
    // The scene refers to members that go before the engine does.
    _engine.LoadScene([](Object&) {});
}

// Runs while _serverUrl is being initialised and fills _server, which works because the header
// declares _server first: the optional already exists, empty, at that point. A throw from here
// leaves the constructor, so the members built so far are destroyed but ~Game does not run.
std::string Game::StartServer(const GameOptions& options) {
    if (options.serverUrl.empty()) {
        const ServerOptions embedded{.dataFolder = options.dataFolder / "server",
                                     .passwordCost = options.passwordCost,
                                     .contentFolder = ContentFolder()};
        return _server.emplace(_engine.services.clock, embedded).Url();
    }
    if (!Url::Parse(options.serverUrl))
        throw std::runtime_error(
            "--server needs an address such as http://127.0.0.1:8080 or https://play.example.org");
    return options.serverUrl;
}

void Game::BuildScene(Object& root) {
    // One configuration serves every scene of the run, so each build first puts back the values
    // captured at launch.
    _content.configuration.UpdateData(_builtInValues);
    BuildMainScene(root, _content, _state, _playFab,
                   {_build, _google, _webShop, _crashReporter, _y8, &_adsServices, _serverUrl, &_gameService,
                    &_purchases, &_rooms, _roomsConnection});
    AddTestSignInScreen(root, _google);
    AddTestAdCard(root, _ads);
    AddTestPurchaseSheet(root, _store);
    AddWebShopPayments(root, _webShop);
}

}  // namespace quellmor
