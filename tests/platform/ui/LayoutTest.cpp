/*
 * Checks where widgets end up on the stage, how texts fit their widgets and how rich-text markup
 * is read. The layout tests spawn a tree of nodes under a screen, keep handles to the parts they
 * change later, and compare the rectangles, sizes or positions that result. With the default
 * viewport the stage is 540x960 pixels, which the expected numbers build on. The rich-text tests
 * call the parser directly and need no engine.
 */
#include <gmock/gmock.h>

#include "platform/graphics/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Node.h"
#include "platform/ui/WidgetSurvey.h"
#include "platform/ui/text/Label.h"
#include "support/TestEngine.h"

namespace quellmor {
namespace {

using ui::Node;

struct LayoutTest : testing::Test {
    void Show(Node node) { game.Root().Spawn(ui::Screen(0, std::move(node))); }

    /// Each named widget as "name left,top widthxheight", in pixels.
    std::vector<std::string> Rects() {
        // The frame brings the layout up to date with what the test has just changed; the survey
        // then reads the result.
        game.Frame();
        std::vector<std::string> rects;
        for (const SeenWidget& seen : SurveyWidgets(game.GetScene())) {
            rects.push_back(fmt::format("{} {:g},{:g} {:g}x{:g}", seen.name, seen.rect.min.x, seen.rect.min.y,
                                        seen.rect.Size().x, seen.rect.Size().y));
        }
        return rects;
    }

    TestEngine game;
};

TEST_F(LayoutTest, FlowsShareTheStageAndFollowTheWindow) {
    // Padding leaves 500 of the 540 pixels. In the row, 500 - 80 - 2 * 10 = 400 is shared 1:3,
    // giving b 100 and c 300, both centred in the row's height of 40. The grid starts at 70, its
    // first row is as high as its tallest cell (50), so "cell" lies at 70 + 50 + 20 = 140. "rest"
    // takes what remains, 960 - 20 - 180 = 760. The pin's offset moves it right and up from the
    // corner.
    Show(ui::Column(
        {.gap = 10, .padding = 20},
        ui::Row({.gap = 10}, Node().Id("a").Size(80, 40), Node().Id("b").Height(20).Grow(),
                Node().Id("c").Height(20).Grow(3)),
        ui::Grid({.gap = 20, .columns = 2}, Node().Height(30), Node().Height(50), Node().Id("cell").Height(30)),
        Node().Id("rest").Grow().Child(Node().Id("pin").Size(10).At(Anchor::BottomRight, {5, 5}))));
    EXPECT_THAT(Rects(),
                testing::ElementsAre("a 20,20 80x40", "b 110,30 100x20", "c 220,30 300x20", "cell 20,140 240x30",
                                     "rest 20,180 500x760", "rest/pin 515,925 10x10"));
    // Twice the width gives a scale of 2 and a stage of 540x1200, so "rest" grows to 1200 - 200 =
    // 1000 units, or 2000 pixels.
    game.engine.viewport.pixels = {1080, 2400};
    EXPECT_THAT(Rects(), testing::Contains("rest 40,360 1000x2000"));
    // Here the height limits the scale to 480 / 960 = 0.5. The stage stays 540 units wide, 270
    // pixels, and is centred: (2000 - 270) / 2 + 10 = 875.
    game.engine.viewport.pixels = {2000, 480};
    EXPECT_THAT(Rects(), testing::Contains("rest 875,90 250x380"));
}

TEST_F(LayoutTest, WhatIsHiddenTakesNoRoomAndATweensOffsetStays) {
    Handle<Object> first;
    Handle<Canvas> second;
    Handle<Widget> last;
    Show(ui::Column({}, Node().Height(100).Into(first), Node().Height(50).With<Canvas>().Into(second),
                    Node().Id("last").Height(10).Into(last)));
    game.Frame();
    // The offset of 7 is added to the place the flow assigns, so it must survive each later change
    // of y.
    last->SetAnchoredPosition({7, 0});

    second->SetEnabled(false);
    EXPECT_THAT(Rects(), testing::ElementsAre("last 7,100 540x10"));
    second->SetEnabled(true);
    first->Destroy();
    EXPECT_THAT(Rects(), testing::ElementsAre("last 7,50 540x10"));
    last->Owner().SetSiblingIndex(0);
    EXPECT_THAT(Rects(), testing::ElementsAre("last 7,0 540x10"));
}

TEST_F(LayoutTest, WhatChangesOutOfSightIsLaidOutWhenItShows) {
    Handle<Widget> list;
    Handle<Object> first;
    Handle<Canvas> second;
    Show(ui::Column({}, Node().Height(100).Into(first), Node().Height(50).With<Canvas>().Into(second),
                    Node().Id("last").Height(10))
             .Hidden()
             .Into(list));
    // A hidden tree can still be measured: 100 + 50 + 10.
    EXPECT_EQ(list->Measure(100).y, 160);
    first->Destroy();
    game.Frame();
    EXPECT_EQ(list->Measure(200).y, 60);

    list->Owner().SetActive(true);
    EXPECT_THAT(Rects(), testing::ElementsAre("last 0,50 540x10"));
    list->Owner().SetActive(false);
    // The canvas changes while its parent is inactive, so the flow has to notice on activation
    // that the 50 pixels are gone.
    second->SetEnabled(false);
    list->Owner().SetActive(true);
    EXPECT_THAT(Rects(), testing::ElementsAre("last 0,0 540x10"));
}

TEST_F(LayoutTest, ACanvasThatIsDisabledAsItWakesTakesNoRoom) {
    struct StartsClosed : Component {
        // The canvas is added to the node before this component, so it can be required here.
        void OnCreate() override { Owner().Require<Canvas>().SetEnabled(false); }
    };
    Show(ui::Column({}, Node().Height(50).With<Canvas>().With<StartsClosed>(), Node().Id("last").Height(10)));
    EXPECT_THAT(Rects(), testing::ElementsAre("last 0,0 540x10"));
}

TEST_F(LayoutTest, ALayoutAskedForOnWakingCountsTheCanvasesBelow) {
    struct Measurer : Component {
        // Asks for the layout during the spawn, before any frame has run; the canvas below must
        // already count with its 50 pixels.
        void OnEnable() override { Owner().Require<Widget>().LayOutNow(); }
    };
    const Object& list = game.Root().Spawn(ui::Column({}, Node().Height(50).With<Canvas>()).With<Measurer>());
    EXPECT_EQ(list.Require<Widget>().Size().y, 50);
}

TEST_F(LayoutTest, AWidgetThatLeavesItsFlowIsLaidOutAlone) {
    Handle<Widget> loose;
    Show(ui::Row({}, Node().Size(30).Into(loose)));
    // Without the row to size it, the widget must keep the size set on its own node.
    loose->Owner().SetParent(game.Root());
    game.Frame();
    EXPECT_EQ(loose->Size(), Vec2::All(30));
}

TEST_F(LayoutTest, AWidgetHasTheWorldPositionThatItCovers) {
    Handle<Object> corner;
    Show(Node().Child(Node().At(Anchor::TopRight).Into(corner)));
    // At zoom 1 a world unit covers 100 pixels, at 0.5 it covers 50. The right edge is 270 pixels
    // from the centre, 270 / 50 = 5.4 units, and the top edge 480 / 50 = 9.6.
    Camera::Of(game.GetScene()) = {.centre = {10, 0}, .zoom = 0.5f};
    game.Frame();
    EXPECT_NEAR(corner->WorldPosition().x, 10 + 5.4f, 1e-4);
    EXPECT_NEAR(corner->WorldPosition().y, 9.6f, 1e-4);
}

TEST_F(LayoutTest, ATextWrapsOrShrinksBeforeItIsCut) {
    Handle<Label> paragraph;
    Handle<Label> line;
    Show(ui::Column({}, Node().Width(120).With<Label>(TextStyle{.size = 20}.Wrapped()).Into(paragraph),
                    Node().Width(100).With<Label>(TextStyle{.size = 20}).Into(line)));
    paragraph->SetText("Ваш герой сражается<br>сам");
    line->SetText("Сражается");
    game.Frame();
    // A line at size 20 is 26 high. The tag breaks the text once, so the third line comes from
    // wrapping at 120.
    EXPECT_FLOAT_EQ(paragraph->Owner().Require<Widget>().Size().y, 3 * 26);
    EXPECT_FALSE(paragraph->Truncated());
    EXPECT_FALSE(line->Truncated());

    line->SetText("Ваш герой сражается сам");
    game.Frame();
    EXPECT_TRUE(line->Truncated());
}

TEST(RichTextTest, TagsNestAndWhatIsNoTagShows) {
    // Both spellings of the colour tag are read, a closing tag brings back the enclosing style,
    // and the surplus closing tag has no effect on "e". The last argument is the size of untagged
    // letters.
    const auto letters =
        RichText::Parse("a<color #FF0000>б<size=30><color=#00FF00>c</color>d</size></color></color>e", 10);
    std::string described;
    for (const auto& letter : letters)
        described += fmt::format("{}{} ", letter.size, letter.color ? letter.color->Text() : "");
    EXPECT_EQ(described, "10 10#FF0000 30#00FF00 30#FF0000 10 ");

    // Malformed, unknown or out-of-range tags stay in the text as ordinary letters.
    for (const char* plain : {"1 < 2 > 0", "<b>x", "<size=0>", "<size=nan>", "<color=red>", "<", "<>"}) {
        EXPECT_EQ(RichText::Strip(plain), plain);
    }
}

TEST(RichTextTest, APlayersTextCarriesNoMarkup) {
    // Stripping must give back the name letter for letter, even where it contains something that
    // reads as a tag.
    const std::string name = "<size=99>Ёж<br><lt></color>";
    EXPECT_EQ(RichText::Strip("<color=#FFFFFF>" + RichText::Escape(name) + "</color>!"), name + "!");
}

}  // namespace
}  // namespace quellmor
