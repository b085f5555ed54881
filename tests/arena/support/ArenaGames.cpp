/*
 * Hosts a server and several whole games in one process and steps them together on a clock moved
 * by hand. Frame is the base of it all: Run and RunUntil repeat it, and SignIn and Start use those
 * two to wait for a game to load and for its hero to be made. Game time passes only through these
 * calls, while sockets and server work on their own threads, so anything that crosses the network
 * has to be waited for with RunUntil. Each game has its own device and data folder, and all share
 * the one server.
 */
#include "arena/support/ArenaGames.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "arena/lobby/BattlesController.h"
#include "arena/network/PhotonNetwork.h"
#include "arena/scenes/ArenaScenes.h"
#include "core/events/GameEventsHandler.h"
#include "online/launch/LoadingGameController.h"
#include "progression/creation/SelectClassController.h"
#include "support/TestEngine.h"

namespace quellmor {
namespace {

constexpr double FrameSeconds = 1.0 / 60;

}  // namespace

// The server has to come first, because its address goes into every game's options.
ArenaGames::ArenaGames(int count, int roomDelay) {
    _server.emplace(_clock, ServerOptions{.dataFolder = _folder.Path() / "server",
                                          .passwordCost = PasswordCost::LowestForTests,
                                          .contentFolder = ContentFolder()});
    _url = _server->Url();
    for (int index = 0; index < count; ++index) {
        Device& device = *_devices.emplace_back(std::make_unique<Device>());
        const std::string name = "arena-" + std::to_string(index);
        std::filesystem::create_directories(_folder.Path() / name);
        device.game.emplace(
            Services{_clock, device.preferences, device.credentials, device.desktop, TestEngine::GameAssets(),
                     device.mixer, name, 1 + static_cast<std::uint64_t>(index)},
            GameOptions{.dataFolder = _folder.Path() / name,
                        .serverUrl = _url,
                        .passwordCost = PasswordCost::LowestForTests,
                        .roomDelay = roomDelay});
    }
}

// Games go before the server, so their connections close while it is still there. Resetting one
// that Drop or StopServer has already ended does nothing.
ArenaGames::~ArenaGames() {
    for (auto& device : _devices) device->game.reset();
    _server.reset();
}

// The clock moves once per frame, not once per game, so all games see the same time. Dropped games
// are skipped.
void ArenaGames::Frame() {
    _clock.Advance(FrameSeconds);
    for (auto& device : _devices) {
        if (device->game) device->game->GetEngine().RunFrame(FrameSeconds);
    }
    // The sockets and the server run on threads of their own.
    std::this_thread::sleep_for(std::chrono::microseconds(500));
}

// Part of a frame counts as a whole one: Run(0.01) plays one frame, and Run(0) plays none.
void ArenaGames::Run(double seconds) {
    for (double passed = 0; passed < seconds; passed += FrameSeconds) Frame();
}

// The condition is tested before each frame and once more after the last, so one that already
// holds costs no frame, and one that the final frame brings about still counts.
bool ArenaGames::RunUntil(double seconds, const std::function<bool()>& done) {
    for (double passed = 0; passed < seconds; passed += FrameSeconds) {
        if (done()) return true;
        Frame();
    }
    return done();
}

// The device keeps its place, so other games' indexes and Count stay as they were. GameOf and
// SceneOf must not be used for this index afterwards, as there is no game left to refer to.
void ArenaGames::Drop(int index) {
    _devices.at(index)->game.reset();
}

void ArenaGames::StopServer() {
    _server.reset();
}

// Every game must still be running, since the loop goes through all their scenes.
void ArenaGames::UseArenas(const ArenaContent& arenas) {
    for (int index = 0; index < Count(); ++index) {
        Scene& scene = SceneOf(index);
        for (const Handle<BattlePreviewItem>& card : scene.Require<BattlesController>().previewItems)
            card->definition = arenas.Of(card->definition.type).definition;
        Object& root = scene.Root();
        // Registered again under the same names, so the cards' templates now make the arenas of `arenas`.
        AddArenaScenes(scene.Require<PhotonNetwork>(), *root.Find("field"), *root.Find("meadow")->Find("ground"),
                       OfflineGameService::Instance(scene), arenas);
    }
}

void ArenaGames::SignIn(int index) {
    Run(0.5);
    auto& launch = SceneOf(index).Require<LoadingGameController>();
    launch.LoginQuest();
    // A new player's load waits for the hero to be made.
    const auto& creation = SceneOf(index).Require<SelectClassController>();
    // Either outcome ends the wait: a player with a hero reaches Loaded, while a new one stops at
    // the class screen and would otherwise run into the limit.
    const bool loaded = RunUntil(60, [&] {
        return SceneOf(index).Require<GameEventsHandler>().Status() == GameLoadingStatus::Loaded ||
               (creation.canvas && creation.canvas->Enabled());
    });
    // ASSERT leaves only this function. Start carries on after such a failure and meets its own
    // checks.
    ASSERT_TRUE(loaded) << "game " << index << " did not load";
}

void ArenaGames::Start(int index, PlayerClass playerClass, const std::string& name) {
    SignIn(index);
    auto& creation = SceneOf(index).Require<SelectClassController>();
    ASSERT_TRUE(RunUntil(10, [&] { return creation.canvas && creation.canvas->Enabled(); }))
        << "game " << index << " shows no class screen";
    for (const ClassOption& option : creation.classOptions) {
        if (option.playerClass == playerClass) creation.SelectClassOption(option);
    }
    creation.OnNameChanged(name);
    creation.SelectClass();
    // SignIn may have returned at the class screen, before the load was over, so Loaded is awaited
    // here together with the chosen class.
    ASSERT_TRUE(RunUntil(30,
                         [&] {
                             return GameOf(index).State().playerClass == playerClass &&
                                    SceneOf(index).Require<GameEventsHandler>().Status() ==
                                        GameLoadingStatus::Loaded;
                         }))
        << "game " << index << " made no hero";
    Run(0.5);
}

}  // namespace quellmor
