#pragma once

#include "app/MainScene.h"
#include "core/content/GameContent.h"
#include "core/rules/OfflineGameService.h"
#include "online/launch/LoadingGameController.h"
#include "platform/sandbox/QuietSandboxes.h"
#include "platform/sandbox/SandboxGoogleSignIn.h"
#include "support/FakePlayFab.h"
#include "support/TestEngine.h"

namespace quellmor {

/// The game's own scene with its content, over an account service whose every answer the caller decides, and with
/// no window. It keeps every error that the rules service shows.
struct MainSceneRig {
    MainSceneRig() {
        game.engine.LoadScene([this](Object& root) {
            BuildMainScene(root, content, state, playFab, {build, google, xsolla, crashReporter, y8});
            OfflineGameService::Instance(root.GetScene()).onError.Add(root, [this](const std::string& text) {
                errors.push_back(text);
            });
        });
    }
    ~MainSceneRig() {
        game.engine.LoadScene([](Object&) {});
    }
    MainSceneRig(const MainSceneRig&) = delete;
    MainSceneRig& operator=(const MainSceneRig&) = delete;

    LoadingGameController& Launch() const { return game.GetScene().Require<LoadingGameController>(); }

    /// Signs a guest in over that local record, and lets the bar fill.
    void LaunchWith(const std::string& record, double seconds = 2) {
        game.preferences.SetString("GameState", record);
        Launch().LoginQuest();
        playFab.Answer<LoginWithCustomIdRequest>();
        playFab.Answer<GetTitleDataRequest>();
        game.Run(seconds);
    }

    GameContent content = LoadContent(ContentFolder());
    GameState state;
    FakePlayFab playFab;
    TestEngine game;
    TemporaryFolder folder;
    BuildSettings build;
    SandboxGoogleSignIn google{game.engine.replies, folder.Path() / "account"};
    SandboxXsollaLogin xsolla{game.engine.replies};
    SandboxY8Portal y8{game.engine.replies};
    SandboxCrashReporter crashReporter;
    std::vector<std::string> errors;
};

}  // namespace quellmor
