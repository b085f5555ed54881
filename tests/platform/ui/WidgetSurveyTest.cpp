/*
 * Checks which widgets a survey of the scene reports as truncated. Each test builds a small tree
 * and passes it to a helper that runs it in an engine of its own for one frame, optionally changes
 * the scene, and returns the names of the cut widgets. Names include the named ancestors, as in
 * "crowded/pushed".
 */
#include <gmock/gmock.h>

#include "platform/ui/Canvas.h"
#include "platform/ui/Node.h"
#include "platform/ui/WidgetSurvey.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/text/Label.h"
#include "support/TestEngine.h"

namespace quellmor {
namespace {

using ui::Node;

// The label must be added before the callback that requires it and sets its text.
Node Text(std::string id, std::string text) {
    return Node().Id(std::move(id)).With<Label>(TextStyle{.size = 20}).Do([text = std::move(text)](Object& object) {
        object.Require<Label>().SetText(text);
    });
}

/// The named widgets that the survey finds cut, once the layout has run and `after` has had its say.
std::vector<std::string> Cut(Node content, const std::function<void(Scene&)>& after = {}) {
    TestEngine game;
    game.Root().Spawn(ui::Screen(0, std::move(content)));
    game.Frame();
    // No frame follows this call, so the survey sees the change on top of the finished layout.
    if (after) after(game.GetScene());
    std::vector<std::string> cut;
    for (const SeenWidget& seen : SurveyWidgets(game.GetScene())) {
        if (seen.truncated) cut.push_back(seen.name);
    }
    return cut;
}

TEST(WidgetSurveyTest, ATextIsCutByAnEllipsisOrByWhatHoldsIt) {
    // Three lines of 26 in a column of 60: the last is pushed out at the bottom.
    EXPECT_THAT(Cut(ui::Column({}, Text("fits", "Short").Width(200), Text("ellipsis", "Far too long").Width(40),
                               ui::Column({}, Text("first", "One"), Text("second", "Two"), Text("pushed", "Three"))
                                   .Id("crowded")
                                   .Height(60))),
                testing::ElementsAre("ellipsis", "crowded", "crowded/pushed"));
}

TEST(WidgetSurveyTest, AnAnchoredTextMayStandOutOfItsParentButNotOffTheStage) {
    // The badge stands 10 pixels out of its parent at the top and right, which is allowed. The
    // other text is pushed 40 of its 80 pixels past the right edge of the stage.
    EXPECT_THAT(Cut(ui::Stack({}, Node().Size(40).Child(Text("badge", "3").Size(30).At(Anchor::TopRight, {10, 10})),
                              Text("beyond", "Edge").Size(80, 30).At(Anchor::Right, {40, 0}))),
                testing::ElementsAre("beyond"));
}

TEST(WidgetSurveyTest, WhatAMotionAddsDoesNotCut) {
    const auto slideOut = [](Scene& scene) {
        for (const SeenWidget& seen : SurveyWidgets(scene)) {
            // 600 pixels is more than the stage's width of 540, so the panel is wholly out of view
            // and still must not count as cut.
            if (seen.name == "panel") seen.widget->SetAnchoredPosition({600, 0});
        }
    };
    EXPECT_THAT(Cut(ui::Column({}, Text("title", "Sliding")).Id("panel").Size(200, 100), slideOut),
                testing::IsEmpty());
}

TEST(WidgetSurveyTest, AScrollViewCutsOnlyAtItsSides) {
    const auto list = [](Node content) {
        return ui::Arranged(Flow::Scroll, {}, std::move(content)).With<ScrollView>().Size(200, 60);
    };
    // Four rows of 26 make 104 in a height of 60, but scrolling can reach them. The second list's
    // content is 300 wide in a view of 200, and what sticks out at the side counts as cut.
    EXPECT_THAT(Cut(ui::Column({},
                               list(ui::Column({}, Text("row-1", "1"), Text("row-2", "2"), Text("row-3", "3"),
                                               Text("row-4", "4"))),
                               list(ui::Column({}, Text("wide", "Wide")).Width(300)))),
                testing::ElementsAre("wide"));
}

}  // namespace
}  // namespace quellmor
