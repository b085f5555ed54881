/*
 * Drives widgets through an InputRouter the way a pointer and a keyboard would, and checks clicks,
 * scrolling, sliders and text fields. Show spawns a screen and runs a frame before any input
 * comes, and Swipe and Tap run frames between their pointer moves. Clickable buttons and the
 * collider add a letter to clicks, so one string records what was hit and in which order.
 */
#include <gmock/gmock.h>

#include "platform/ui/Canvas.h"
#include "platform/ui/Node.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/TextInput.h"
#include "platform/ui/input/InputRouter.h"
#include "platform/world/Collider.h"
#include "support/TestEngine.h"

namespace quellmor {
namespace {

using ui::Node;

constexpr Vec2 Middle{270, 480};

struct InputTest : testing::Test {
    Object& Show(Node node, int order = 0) {
        Object& screen = game.Root().Spawn(ui::Screen(order, std::move(node)));
        game.Frame();
        return screen;
    }
    Node Clickable(char mark) {
        return Node().With<Button>().OnClick(game.Root(), [this, mark] { clicks += mark; });
    }
    void Swipe(Vec2 from, Vec2 to) {
        input.PointerDown(from);
        // Five moves with a frame after each give the drag a speed, which the list test needs for
        // its coasting. Tap takes the same path without moving.
        for (float step = 1; step <= 5; ++step) {
            input.PointerMove(Lerp(from, to, step / 5));
            game.Frame();
        }
        input.PointerUp(to);
    }
    void Tap(Vec2 pixel) { Swipe(pixel, pixel); }

    TestEngine game;
    // Initialized from the scene of game, so it has to be declared after it.
    InputRouter input = InputRouter::Of(game.GetScene());
    std::string clicks;
};

TEST_F(InputTest, TheTopmostWidgetThatCanBeSeenTakesTheTap) {
    // Spawned first but with the higher order, so it is the order that puts it on top.
    auto& upper = Show(Clickable('u').Size(100), 5).Require<Canvas>();
    Show(Clickable('l').Size(20));
    Tap(Middle);
    upper.interactive = false;
    Tap(Middle);
    upper.interactive = true;
    // A disabled button still covers the one below, so the next tap adds nothing.
    upper.Owner().GetInChildren<Button>()->SetInteractable(false);
    Tap(Middle);
    upper.SetEnabled(false);
    // The lower button reaches 10 from its centre, yet a tap at 21 counts and one at 23 does not:
    // small buttons get a wider area to hit.
    Tap(Middle + Vec2{21, 0});
    Tap(Middle + Vec2{23, 0});
    EXPECT_EQ(clicks, "ull");
}

TEST_F(InputTest, APressThatIsTakenBackIsNoClick) {
    Handle<Button> button;
    Show(Clickable('b').Size(100).Into(button));
    // The button reaches 50 from the middle, so the release at 80 is outside it.
    Swipe(Middle, Middle + Vec2{80, 0});

    input.PointerDown(Middle);
    input.PointerLost();
    EXPECT_FALSE(button->Pressed());
    input.PointerUp(Middle);

    input.PointerDown(Middle);
    // The button goes while it is held down, and the release has to cope with that.
    button->Owner().Destroy();
    game.Frame();
    input.PointerUp(Middle);
    EXPECT_EQ(clicks, "");
}

TEST_F(InputTest, APressReachesTheWorldOnlyThroughAnOverlay) {
    Handle<Widget> cover;
    Show(Node().Pointer(PointerMode::Block).Into(cover));
    game.Spawn<Collider>().onPressed.Add(game.Root(), [this] { clicks += 'w'; });
    Tap(Middle);
    cover->pointer = PointerMode::Overlay;
    // The first tap was blocked by the cover. Now 49 from the centre hits the collider and 51
    // misses it.
    Tap(Middle + Vec2{49, 0});
    Tap(Middle + Vec2{51, 0});
    EXPECT_EQ(clicks, "w");
}

TEST_F(InputTest, AListScrollsCoastsSpringsBackAndClipsItsButtons) {
    Handle<ScrollView> list;
    // A row of 1000 in a list of 200 leaves 800 to scroll, which is the upper bound used below.
    Show(ui::Arranged(Flow::Scroll, {}, Clickable('r').Height(1000)).Size(200).With<ScrollView>().Into(list));

    Swipe(Middle, Middle - Vec2{0, 50});
    EXPECT_FLOAT_EQ(list->Offset(), 50);
    game.Run(3);
    EXPECT_THAT(list->Offset(), testing::AllOf(testing::Gt(100), testing::Lt(800)));

    // A tap stops a flicked list, and presses nothing in it.
    list->ScrollTo(0);
    Swipe(Middle, Middle - Vec2{0, 50});
    Tap(Middle);
    EXPECT_FLOAT_EQ(list->Offset(), 50);

    list->ScrollTo(0);
    Swipe(Middle, Middle + Vec2{0, 90});
    // Pulled 90 past the start, the list follows by less than that, and afterwards it springs back
    // to the start, position 1.
    EXPECT_THAT(list->Offset(), testing::AllOf(testing::Gt(-90), testing::Lt(0)));
    game.Run(1);
    EXPECT_EQ(list->VerticalNormalizedPosition(), 1);
    input.Wheel(Middle, -100);
    EXPECT_EQ(list->VerticalNormalizedPosition(), 0);

    // At the end of the list the row reaches 900 above the middle, so this tap would hit it if the
    // list did not clip at 100.
    Tap(Middle - Vec2{0, 150});
    EXPECT_EQ(clicks, "");
    Tap(Middle);
    EXPECT_EQ(clicks, "r");
}

TEST_F(InputTest, ASliderFollowsThePointerInSteps) {
    Handle<Slider> slider;
    Show(Node().Size(200, 30).With<Slider>().Into(slider));
    slider->step = 0.25f;
    Tap(Middle + Vec2{45, 0});
    // 45 right of the middle is (100 + 45) / 200 = 0.725 of the width, and the nearest step of
    // 0.25 is 0.75.
    EXPECT_EQ(slider->Value(), 0.75f);
    Swipe(Middle, {0, 0});
    EXPECT_EQ(slider->Value(), 0);
}

TEST_F(InputTest, AFieldEditsWholeCharactersAndTakesOnlyCleanText) {
    Handle<TextInput> field;
    Show(Node().Size(200, 40).With<TextInput>().With<TextInputView>(TextStyle{}, Color{}).Into(field));
    field->maxLength = 6;
    // No field has the focus yet, so this text goes nowhere.
    input.TypeText("lost");
    Tap(Middle);
    input.TypeText("Ёжик");
    // Left and Backspace remove "и", Backspace at the start does nothing, Delete removes "Ё", and
    // Right leaves the caret after "ж".
    for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Delete, Key::Right})
        input.PressKey(key);
    EXPECT_EQ(field->Text(), "жк");

    game.desktop.clipboard =
        "a\n\xFF"
        "bcdefg";
    input.PressKey(Key::Paste);
    // Two of six characters are taken, so four fit. The line break and the invalid byte are
    // dropped and do not count.
    EXPECT_EQ(field->Text(), "жabcdк");
    field->masked = true;
    EXPECT_EQ(field->Shown(), U"••••••");

    Tap(Middle - Vec2{99, 0});
    EXPECT_EQ(field->Caret(), 0u);
    Tap({10, 10});
    EXPECT_FALSE(field->Focused());

    field->masked = false;
    field->digitsOnly = true;
    field->SetText("");
    Tap(Middle);
    input.TypeText("-5 x2٣");
    // The minus, the space, the letter and the Arabic digit are refused.
    EXPECT_EQ(field->Text(), "52");
}

TEST_F(InputTest, AMultilineFieldMovesByTheLinesAsTheyShow) {
    Handle<TextInput> field;
    Show(Node().Size(200, 40).With<TextInputView>(TextStyle{}, Color{}).With<TextInput>().Into(field));
    field->multiline = true;
    field->maxLength = 8;
    field->Focus();
    input.TypeText("abc");
    input.PressKey(Key::Enter);
    input.TypeText("de");
    EXPECT_EQ(field->Text(), "abc\nde");
    const auto caretAfter = [&](Key key) {
        input.PressKey(key);
        return field->Caret();
    };
    // The second line starts at 4, after "abc" and the line break.
    EXPECT_EQ(caretAfter(Key::Home), 4u);
    EXPECT_EQ(caretAfter(Key::Up), 0u);
    EXPECT_EQ(caretAfter(Key::Up), 0u);
    EXPECT_EQ(caretAfter(Key::End), 3u);
    // Down keeps as far along as it can.
    EXPECT_EQ(caretAfter(Key::Down), 6u);
    EXPECT_EQ(caretAfter(Key::Home), 4u);
    input.PressKey(Key::Backspace);
    EXPECT_EQ(field->Text(), "abcde");

    game.desktop.clipboard = "f\r\ngh\ti";
    input.PressKey(Key::Paste);
    // Five characters are left and eight allowed, so three go in: "f", one line break for "\r\n",
    // and "g".
    EXPECT_EQ(field->Text(), "abcf\ngde");
    field->digitsOnly = true;
    field->SetText("");
    input.TypeText("1\n2");
    input.PressKey(Key::Enter);
    EXPECT_EQ(field->Text(), "12");
}

TEST_F(InputTest, AMultilineFieldWrapsGrowsToItsLimitAndThenScrolls) {
    Handle<TextInput> field;
    Handle<TextInputView> view;
    Handle<Widget> box;
    Show(ui::Column({}, Node()
                            .Size(200, 40)
                            .With<TextInputView>(TextStyle{}, Color{})
                            .Into(view)
                            .With<TextInput>()
                            .Into(field)
                            .Into(box)));
    field->multiline = true;
    view->maxHeight = 100;
    field->maxLength = 500;
    field->Focus();
    const std::string words = "wrapping words go on ";
    input.TypeText(words);
    game.Frame();
    // One helping of words fits the given height, so nothing grows yet.
    EXPECT_EQ(box->Size().y, 40);

    std::vector<float> heights;
    for (int more = 0; more < 8; ++more) {
        input.TypeText(words);
        game.Frame();
        heights.push_back(box->Size().y);
    }
    EXPECT_GT(heights[1], 40);
    EXPECT_TRUE(std::ranges::is_sorted(heights));
    EXPECT_EQ(heights.back(), 100);

    // Home and End keep to the shown line, which starts after a space.
    input.PressKey(Key::Home);
    const std::size_t lineStart = field->Caret();
    EXPECT_GT(lineStart, 0u);
    // The words are plain ASCII, so a caret position can serve as an index into the bytes.
    EXPECT_EQ(field->Text()[lineStart - 1], ' ');
    input.PressKey(Key::Up);
    input.PressKey(Key::End);
    EXPECT_LT(field->Caret(), lineStart);
    EXPECT_GT(field->Caret(), lineStart - 40);

    field->SetText("");
    game.Frame();
    EXPECT_EQ(box->Size().y, 40);
}

TEST_F(InputTest, AListenerMayCorrectAFieldAndALockedOneTakesNoKeys) {
    Handle<TextInput> field;
    Show(Node().With<TextInput>().Into(field));
    // Calls back into the field while the field is reporting its change, and the shortened text
    // has to be the one that stays.
    field->onValueChanged.Add(*field, [&](const std::string& text) { field->SetText(text.substr(0, 2)); });
    field->Focus();
    input.TypeText("abc");
    field->SetInteractable(false);
    input.PressKey(Key::Backspace);
    EXPECT_EQ(field->Text(), "ab");
}

}  // namespace
}  // namespace quellmor
