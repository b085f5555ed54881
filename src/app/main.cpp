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

void Play(const std::filesystem::path& dataPath) {
    const DataFolder data(dataPath.empty() ? DataFolder::DefaultPath() : dataPath);
    Preferences preferences(data.PreferencesFile());
    KeyRing keyRing(std::filesystem::canonical(data.Path()));
    SystemClock clock;
    SystemDesktop desktop;

    VectorRasterizer rasterizer(ShareFolder() / "fonts");
    Assets assets(ShareFolder() / "content", rasterizer);
    Mixer mixer(ShareFolder() / "content/sounds");
    Window window(assets);
    const Speaker speaker(mixer);

    Game game({clock, preferences, keyRing, desktop, assets, mixer, data.DeviceId(), std::random_device()()});
    RunInWindow(game.GetEngine(), window);
    game.GetEngine().Quit();
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App options("Quellmor, an idle role-playing game");
    std::string dataPath;
    options.add_option("--data", dataPath, "The folder for this player's files")->type_name("DIR");
    CLI11_PARSE(options, argc, argv);

    Play(dataPath);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "quellmor: " << error.what() << '\n';
    return 1;
}
