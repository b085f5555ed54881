/*
 * Checks three small views on a scene made for each test: draw order taken from height, a header
 * with class picture and name, and a two-way switch. Each test sets the fields by hand as the
 * component is added, lets a frame or a tap pass, then reads the result from the widgets.
 */
#include "presentation/ScreenTest.h"
#include "presentation/kit/Buttons.h"
#include "presentation/views/CharacterShortInfo.h"
#include "presentation/views/ClothSwitchView.h"
#include "presentation/views/SortingGroupController.h"

namespace quellmor {
namespace {

using ViewsTest = ScreenTest;

// Height maps linearly from yPositionRange onto range: 1 of 4 gives 2.5 and rounds to 2, 3 of 4
// gives 7.5 and rounds to 8. A height of -4 lies below the range and still gives -10, so orders
// may go negative.
TEST_F(ViewsTest, DepthOrderRoundsHalvesToEvenAndIsNotClamped) {
    auto& sorting = Spawn<SortingGroupController>([](SortingGroupController& controller) {
        controller.Owner().Add<SortingGroup>();
        controller.canvasList = {controller.Owner().Add<Canvas>()};
        controller.range = {0, 10};
        controller.yPositionRange = {0, 4};
    });
    for (const auto& [y, order] : {std::pair{1.0f, 2}, {3.0f, 8}, {-4.0f, -10}}) {
        sorting.Owner().position.y = y;
        Frame();
        EXPECT_EQ(sorting.Owner().Require<SortingGroup>().order, order);
        EXPECT_EQ(sorting.canvasList[0]->order, order);
    }
}

TEST_F(ViewsTest, TheHeaderShowsTheClassAndTakesNoMarkupFromTheName) {
    state.playerClass = PlayerClass::Wizard;
    // The tag has to come out as plain characters; if it were read as markup, the text below would
    // be just "Ann".
    state.characterName = "<size=90>Ann";
    const Object& header = Show(ui::IconText("", {}, Theme::Body).Id("header").Do([](Object& object) {
        auto& info = object.Add<CharacterShortInfo>();
        info.characterClassIcon = object.GetInChildren<Image>();
        info.characterName = object.GetInChildren<Label>();
    }));
    EXPECT_EQ(header.GetInChildren<Image>()->PictureName(), "classes/wizard");
    EXPECT_THAT(Texts("header"), ElementsAre("<size=90>Ann"));
}

TEST_F(ViewsTest, TheSwitchShowsTheIconOfWhatATapBringsBack) {
    Object& armour = Root().AddChild();
    Object& cloth = Root().AddChild();
    const auto& view = Show(ui::IconButton("switch", "").Do([&](Object& object) {
                           auto& added = object.Add<ClothSwitchView>();
                           added.button = object.Require<Button>();
                           added.icon = object.Child(0).Require<Image>();
                           added.optionA = {true, "icons/armour", {}, {armour}};
                           added.optionB = {false, "icons/boots", {}, {cloth}};
                       })).Require<ClothSwitchView>();
    // The first tap leaves option A for option B, so armour is hidden while the icon already
    // offers armour. The second tap reverses both, which shows the icon belongs to the option not
    // in force.
    for (const bool armourShown : {false, true}) {
        Tap("switch");
        EXPECT_EQ(armour.Active(), armourShown);
        EXPECT_EQ(cloth.Active(), !armourShown);
        EXPECT_EQ(view.icon->PictureName(), armourShown ? "icons/boots" : "icons/armour");
    }
}

}  // namespace
}  // namespace quellmor
