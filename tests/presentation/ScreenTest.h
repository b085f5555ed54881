/*
 * Gives screen tests a loaded game with its presentation components and lets them act and look as
 * a player does. Tests put a node on a screen, tap a widget by its name or a pixel, and read back
 * what the survey finds under that name. Reading does not advance the game, so a test must run a
 * frame after changing something directly.
 */
#pragma once

#include <gmock/gmock.h>

#include "core/content/GameContent.h"
#include "platform/ui/WidgetSurvey.h"
#include "platform/ui/input/InputRouter.h"
#include "presentation/PresentationComponents.h"
#include "presentation/kit/Basics.h"
#include "support/GameTest.h"
#include "support/OwnContent.h"

namespace quellmor {

using testing::ElementsAre;
using testing::IsEmpty;

/// A loaded game with the presentation components and the game's own texts, touched as a player would.
class ScreenTest : public GameTest {
protected:
    ScreenTest() {
        // Read once for the whole test program, then copied for each test, so a test cannot alter
        // the texts of another.
        static const Localization texts = OwnContent().localization;
        localization = texts;
        Root().Spawn([this](Object& object) { AddPresentationComponents(object, Rules()); });
        Load();
    }

    /// Puts the node in the middle of a screen of its own.
    Object& Show(ui::Node node) {
        Object& screen = Root().Spawn(ui::Screen(Theme::Order::Hud, std::move(node).At(Anchor::Centre)));
        Frame();
        // The frame has laid the node out, so it can be tapped at once.
        return screen.Child(0);
    }

    std::vector<SeenWidget> Seen(std::string_view name) const {
        std::vector<SeenWidget> seen = SurveyWidgets(GetScene());
        std::erase_if(seen, [&](const SeenWidget& widget) { return widget.name != name; });
        return seen;
    }

    std::vector<std::string> Texts(std::string_view name) const {
        std::vector<std::string> texts;
        for (const SeenWidget& widget : Seen(name)) texts.push_back(widget.text);
        return texts;
    }

    void TapAt(Vec2 pixel, double heldSeconds = 0) {
        InputRouter::Of(GetScene()).PointerDown(pixel);
        // Time passes between press and release, which makes this a long press.
        if (heldSeconds > 0) Run(heldSeconds);
        InputRouter::Of(GetScene()).PointerUp(pixel);
        Frame();
    }

    // Takes the first widget of exactly that name, path included; `at` throws if none is shown.
    void Tap(std::string_view name, double heldSeconds = 0) { TapAt(Seen(name).at(0).rect.Centre(), heldSeconds); }
};

}  // namespace quellmor
