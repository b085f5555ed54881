#pragma once

#include "platform/audio/Mixer.h"
#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/device/MemoryDevice.h"
#include "platform/device/Preferences.h"
#include "platform/engine/Engine.h"

namespace quellmor {

/// An engine with no window, a manual clock and a device that lives in memory. A logged error fails the
/// test unless the test takes it with TakeErrors.
class TestEngine {
    struct ErrorWatch {
        ~ErrorWatch();
        Log::Capture log;
    } _watch;

public:
    /// With the game's own assets, or with a test's.
    TestEngine();
    explicit TestEngine(Assets& assets);

    /// Loaded once for all tests.
    static Assets& GameAssets();

    Scene& GetScene() const { return engine.GetScene(); }
    Object& Root() const { return GetScene().Root(); }

    /// Adds a component on a new object of its own; `prepare` sets its fields before it wakes.
    template <class T>
    T& Spawn(const std::function<void(T&)>& prepare = [](T&) {}) {
        return Root().Spawn([&](Object& object) { prepare(object.Add<T>()); }).template Require<T>();
    }

    /// Runs one frame and moves the wall clock with it.
    void Frame(double seconds = Time::FixedSeconds);
    /// Runs frames of one fixed step for that much real time.
    void Run(double seconds);

    std::vector<std::string> TakeErrors() { return TakeLog(Log::Level::Error); }
    std::vector<std::string> TakeLog(Log::Level level) { return _watch.log.Take(level); }

    ManualClock clock;
    Preferences preferences;
    MemoryCredentialStore credentials;
    MemoryDesktop desktop;
    Mixer mixer{ContentFolder() / "sounds"};
    Engine engine;
};

}  // namespace quellmor
