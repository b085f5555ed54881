#pragma once

#include <memory>

#include "platform/base/Random.h"
#include "platform/device/LocalNotifications.h"
#include "platform/engine/ReplyQueue.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Services.h"
#include "platform/engine/Viewport.h"

namespace quellmor {

/// One running game: its scene, its time and its link to the outside. It owns no window and no loop; a host
/// calls RunFrame, and any number of engines can run side by side in one process.
class Engine {
public:
    explicit Engine(Services handedIn);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    const Services services;
    Time time;
    Random random;
    ReplyQueue replies;
    LocalNotifications notifications;
    /// The host runs no more frames a second than this.
    int frameRateCap = 60;
    Viewport viewport;

    /// The window was minimized (true) or restored. The game goes on running meanwhile.
    Event<bool> onPause;
    Event<bool> onFocus;
    /// The last chance to write anything; service calls made now are given a moment to finish.
    Event<> onQuit;

    /// Builds a scene in place of the current one. Only for hosts; the game asks for a reload.
    void LoadScene(ObjectTemplate build);
    /// Builds the scene anew at the end of the frame.
    void ReloadScene() { _reloadRequested = true; }
    Scene& GetScene() const { return *_scene; }

    void RunFrame(double realSeconds);

    void SetPaused(bool paused);
    bool Paused() const { return _paused; }

    void RequestQuit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }
    /// Ends the run in good order: raises onQuit, waits for outstanding calls and saves the preferences.
    void Quit();

private:
    int AdvanceTime(double realSeconds);

    ObjectTemplate _build;
    std::unique_ptr<Scene> _scene;
    double _unsteppedTime = 0;
    bool _reloadRequested = false;
    bool _paused = false;
    bool _quitRequested = false;
};

}  // namespace quellmor
