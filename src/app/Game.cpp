#include "app/Game.h"

#include "app/MainScene.h"
#include "online/signin/TestSignInScreen.h"
#include "platform/base/Files.h"
#include "platform/net/Url.h"

namespace quellmor {

Game::Game(const Services& services, const GameOptions& options)
    : _content(LoadContent(ContentFolder())),
      _builtInValues(GameConfigurationDto::Of(_content.configuration)),
      _engine(services),
      _serverUrl(StartServer(options)),
      _build(BuildSettings::Load(ContentFolder() / "build.json", _serverUrl)),
      _gameService(GameServiceApiSettings::Load(ContentFolder() / "gameservice.json")),
      _playFab(_engine.replies, {.url = _serverUrl, .titleId = _build.playFabTitleId}),
      _google(_engine.replies, options.dataFolder / "sandbox-google-account") {
    _engine.LoadScene([this](Object& root) { BuildScene(root); });
}

Game::~Game() {
    // The scene refers to members that go before the engine does.
    _engine.LoadScene([](Object&) {});
}

std::string Game::StartServer(const GameOptions& options) {
    if (options.serverUrl.empty()) {
        const ServerOptions embedded{.dataFolder = options.dataFolder / "server",
                                     .passwordCost = options.passwordCost};
        return _server.emplace(_engine.services.clock, embedded).Url();
    }
    if (!Url::Parse(options.serverUrl))
        throw std::runtime_error(
            "--server needs an address such as http://127.0.0.1:8080 or https://play.example.org");
    return options.serverUrl;
}

void Game::BuildScene(Object& root) {
    _content.configuration.UpdateData(_builtInValues);
    BuildMainScene(root, _content, _state, _playFab,
                   {_build, _google, _xsolla, _crashReporter, _y8, &_adsServices, _serverUrl, &_gameService});
    AddTestSignInScreen(root, _google);
    AddTestAdCard(root, _ads);
}

}  // namespace quellmor
