#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/Game.h"
#include "arena/match/ArenaContent.h"
#include "core/stats/PlayerClass.h"
#include "platform/audio/Mixer.h"
#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "platform/device/MemoryDevice.h"
#include "platform/device/Preferences.h"
#include "server/Server.h"

namespace quellmor {

/// Several whole games without windows, as playtest hosts one, on one server in this process, all on one clock.
/// Their frames run together, so a match between them plays as it would between devices. A logged error fails
/// the test that owns the fixture.
class ArenaGames {
public:
    /// `roomDelay` holds the room service's messages back that long each way, in milliseconds.
    explicit ArenaGames(int count, int roomDelay = 0);
    ~ArenaGames();
    ArenaGames(const ArenaGames&) = delete;
    ArenaGames& operator=(const ArenaGames&) = delete;

    int Count() const { return static_cast<int>(_devices.size()); }
    Game& GameOf(int index) const { return *_devices.at(index)->game; }
    Scene& SceneOf(int index) const { return GameOf(index).GetEngine().GetScene(); }

    /// One frame of every game, a sixtieth of a second on the shared clock.
    void Frame();
    /// Frames for that much time on the shared clock.
    void Run(double seconds);
    /// Frames until `done`, for at most that much time on the shared clock; false when it ran out.
    bool RunUntil(double seconds, const std::function<bool()>& done);

    /// Signs the game in as a guest of its own, over the consent, and waits for the load.
    void SignIn(int index);
    /// Signs in and makes the hero, as a new player does.
    void Start(int index, PlayerClass playerClass, const std::string& name);

    /// Ends the game at once, in the middle of whatever it was doing, as a player who kills it does. Its
    /// connections close as the game goes.
    void Drop(int index);
    /// Ends the server, with whatever it was holding.
    void StopServer();
    /// Makes every game play the arenas of `arenas` in place of the content's: the cards' rooms and the scenes'
    /// places.
    void UseArenas(const ArenaContent& arenas);

    const std::string& Url() const { return _url; }

private:
    struct Device {
        Preferences preferences;
        MemoryCredentialStore credentials;
        MemoryDesktop desktop;
        Mixer mixer{ContentFolder() / "sounds"};
        std::optional<Game> game;
    };

    ManualClock _clock;
    TemporaryFolder _folder;
    std::optional<Server> _server;
    std::string _url;
    std::deque<std::unique_ptr<Device>> _devices;
};

}  // namespace quellmor
