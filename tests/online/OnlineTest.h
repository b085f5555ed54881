#pragma once

#include <gmock/gmock.h>

#include "app/MainScene.h"
#include "core/content/GameContent.h"
#include "core/rules/OfflineGameService.h"
#include "online/launch/LoadingGameController.h"
#include "online/settings/SettingsController.h"
#include "platform/sandbox/QuietSandboxes.h"
#include "platform/sandbox/SandboxGoogleSignIn.h"
#include "platform/ui/WidgetSurvey.h"
#include "support/FakePlayFab.h"
#include "support/TestEngine.h"

namespace quellmor {

/// The game's own scene over an account service whose every answer the test decides.
struct OnlineTest : testing::Test {
    static constexpr const char* Save = R"({"playerClass": 1, "stage": 7, "offlineRewardsTimeSec": 600,
                                            "settings": {"fxVolume": 0.75, "musicVolume": 0.25}})";

    OnlineTest() {
        game.engine.LoadScene([this](Object& root) {
            BuildMainScene(root, content, state, playFab, {build, google, xsolla, crashReporter, y8});
            OfflineGameService::Instance(root.GetScene()).onError.Add(root, [this](const std::string& text) {
                errors.push_back(text);
            });
        });
    }
    ~OnlineTest() override {
        game.engine.LoadScene([](Object&) {});
    }

    LoadingGameController& Launch() const { return game.GetScene().Require<LoadingGameController>(); }
    SettingsController& Settings() const { return game.GetScene().Require<SettingsController>(); }

    /// Signs a guest in over that local record, and lets the bar fill.
    void LaunchWith(const std::string& record) {
        game.preferences.SetString("GameState", record);
        Launch().LoginQuest();
        playFab.Answer<LoginWithCustomIdRequest>();
        playFab.Answer<GetTitleDataRequest>();
        game.Run(2);
    }

    std::string TextOf(std::string_view widget) const {
        const std::vector<SeenWidget> seen = SurveyWidgets(game.GetScene());
        const auto found = std::ranges::find(seen, widget, &SeenWidget::name);
        return found == seen.end() ? "not shown" : found->text;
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
