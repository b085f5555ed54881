/*
 * Joins the scene rig to a googletest fixture, so that each test gets a freshly built scene, and
 * adds a sample save and a way to read what a widget shows.
 */
#pragma once

#include <gmock/gmock.h>

#include "online/MainSceneRig.h"
#include "online/settings/SettingsController.h"
#include "platform/ui/WidgetSurvey.h"

namespace quellmor {

/// The game's own scene, as a test fixture.
struct OnlineTest : testing::Test, MainSceneRig {
    static constexpr const char* Save = R"({"playerClass": 1, "stage": 7, "offlineRewardsTimeSec": 600,
                                            "settings": {"fxVolume": 0.75, "musicVolume": 0.25}})";

    SettingsController& Settings() const { return game.GetScene().Require<SettingsController>(); }

    // Takes the first widget of that name in the survey. A missing one gives "not shown" instead
    // of failing, so a test can expect absence.
    std::string TextOf(std::string_view widget) const {
        const std::vector<SeenWidget> seen = SurveyWidgets(game.GetScene());
        const auto found = std::ranges::find(seen, widget, &SeenWidget::name);
        return found == seen.end() ? "not shown" : found->text;
    }
};

}  // namespace quellmor
