/*
 * Reads the command line, builds the platform services and the game on top of them, and runs the
 * engine in a window until that loop ends. A standard exception that reaches the top becomes one
 * line on stderr and exit code 1.
 */
#include <iostream>
#include <random>

#include <CLI/CLI.hpp>

#include "app/Game.h"
#include "platform/assets/Assets.h"
#include "platform/audio/Mixer.h"
#include "platform/base/Clock.h"
#include "platform/desktop/KeyRing.h"
#include "platform/desktop/SystemDesktop.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Preferences.h"
#include "platform/raster/VectorRasterizer.h"
#include "platform/sdl/Speaker.h"
#include "platform/sdl/Window.h"

namespace {

using namespace quellmor;

void Play(GameOptions options) {
    if (options.dataFolder.empty()) options.dataFolder = DataFolder::DefaultPath();
    const DataFolder data(options.dataFolder);
    Preferences preferences(data.PreferencesFile());
    // `canonical` throws when the folder does not exist and resolves symbolic links, so one folder
    // reached by two spellings gives the key ring one path.
    KeyRing keyRing(std::filesystem::canonical(data.Path()));
    SystemClock clock;
    SystemDesktop desktop;

    VectorRasterizer rasterizer(FontFolder());
    Assets assets(ContentFolder(), rasterizer);
    Mixer mixer(ContentFolder() / "sounds");
    Window window(assets);
    const Speaker speaker(mixer);

    // Declared last, so destroyed first, while the services handed to it still exist.
    Game game({clock, preferences, keyRing, desktop, assets, mixer, data.DeviceId(), std::random_device()()},
              options);
    RunInWindow(game.GetEngine(), window);
    game.GetEngine().Quit();
}

}  // namespace

int main(int argc, char** argv) try {
    GameOptions options;
    CLI::App app("Quellmor, an idle role-playing game");
    app.add_option("--data", options.dataFolder, "The folder for this player's files")->type_name("DIR");
    app.add_option("--server", options.serverUrl, "A shared server to play on")->type_name("URL");
    // A bad option, or `--help`, returns from `main` here, before any service is built.
    CLI11_PARSE(app, argc, argv);

    Play(options);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "quellmor: " << error.what() << '\n';
    return 1;
}
