#pragma once

#include <filesystem>
#include <optional>

#include "app/Game.h"
#include "platform/assets/Assets.h"
#include "platform/audio/Mixer.h"
#include "platform/base/Clock.h"
#include "platform/device/DataFolder.h"
#include "platform/device/MemoryDevice.h"
#include "platform/device/Preferences.h"
#include "platform/raster/VectorRasterizer.h"
#include "platform/sdl/Window.h"
#include "platform/ui/WidgetSurvey.h"
#include "platform/ui/input/InputRouter.h"

namespace quellmor {

struct PlaytestOptions {
    std::uint64_t seed = 1;
    /// Empty for a temporary folder.
    std::filesystem::path data;
    Vec2 size = Viewport::DesignSize;
    std::string server;
    /// In place of the build's own, such as WebPlay for a build that pays through the web shop.
    std::optional<Platform> platform;
    /// Where the files that a script names are looked for.
    std::filesystem::path scriptFolder;
    bool realtime = false;
    bool styleSheet = false;
    /// Milliseconds that the room service's messages are held back each way.
    int roomDelay = 0;
};

/// A device with the game running on it, and the hands and eyes of someone playing it. Whatever cannot be
/// done throws.
class Player {
public:
    explicit Player(PlaytestOptions options);
    ~Player();

    Game& GetGame() { return *_game; }
    const PlaytestOptions& Options() const { return _options; }
    Engine& GetEngine() { return _game->GetEngine(); }

    /// Quits as a player would, lets that much time pass, and launches again.
    void Restart(double secondsAway);
    /// Quits, and launches with that record as the device's saved game.
    void RestartWith(const std::filesystem::path& savedRecord);

    void Wait(double seconds);
    /// False when the time ran out first.
    bool WaitUntil(double seconds, const std::function<bool()>& done);

    std::optional<SeenWidget> Look(std::string_view name);
    /// Scrolls it into view first.
    SeenWidget Find(std::string_view name);

    /// Each tap is a press and a release; all of them come before the next frame.
    void Tap(std::string_view name, int times);
    void Hold(std::string_view name, double seconds);
    void Drag(std::string_view from, std::string_view to);
    /// Replaces what the field holds.
    void Type(std::string_view name, std::string_view text);
    void Shoot(const std::filesystem::path& file);
    /// The device's time zone, as hours east of UTC.
    void SetLocalOffset(double hours);

private:
    /// Asked for anew each time, because any frame may reload the scene.
    InputRouter Input() { return InputRouter::Of(GetEngine().GetScene()); }
    void Launch();
    void Quit();
    double RunFrame();
    Vec2 Reach(std::string_view name);

    PlaytestOptions _options;
    TemporaryFolder _scratch;
    DataFolder _data;
    Preferences _preferences;
    ManualClock _virtualClock;
    SystemClock _wallClock;
    MemoryCredentialStore _credentials;
    MemoryDesktop _desktop;
    VectorRasterizer _rasterizer;
    Assets _assets;
    Mixer _mixer;
    std::optional<Window> _window;
    std::optional<Game> _game;
    unsigned _launches = 0;
};

}  // namespace quellmor
