/*
 * Drives taps and holds through a test screen and checks what they set off: world clicks and
 * raycast listeners, tap effects, a repeating button and tooltips. Time passes only as the tests
 * step it, so the lengths of holds and waits are compared with the configured thresholds.
 */
#include "presentation/ScreenTest.h"
#include "presentation/input/ButtonGraphicsControl.h"
#include "presentation/input/InputScreen.h"
#include "presentation/input/LongPressButton.h"
#include "presentation/kit/Buttons.h"

namespace quellmor {
namespace {

using InputTest = ScreenTest;

constexpr Vec2 Middle = Viewport::DesignSize / 2;

TEST_F(InputTest, ATapReportsItsTargetAndAsksListenersUntilOneInterrupts) {
    auto& detector = TouchDetectComponent::Instance(GetScene());
    std::string heard;
    detector.onClick.Add(Root(), [&](Object& tapped) { heard += tapped.name; });
    // Returns the listener because removal needs the same shared pointer. The callers that drop it
    // rely on the detector to keep its own.
    const auto listen = [&](const char* name, LayerMask layers, bool interrupts) {
        auto listener = std::make_shared<LayerRaycastHitListener>(
            LayerRaycastHitListener{layers, [&heard, name](const RaycastHit&) { heard += name; }, interrupts});
        detector.AddLayerRaycastHitListener(listener);
        return listener;
    };
    // This one would interrupt the rest, but its mask holds layer 5 alone and the collider is not
    // on it, so it neither hears the tap nor stops it.
    listen(" elsewhere", 1 << 5, true);
    const auto first = listen(" first", ~0u, true);
    listen(" second", ~0u, false);
    auto& collider = Root().AddChild("monster").Add<Collider>();
    Frame();

    TapAt(Middle);
    // Nothing lies under this point, so it adds nothing to what was heard.
    TapAt({10, 10});
    EXPECT_EQ(std::exchange(heard, ""), "monster first");
    detector.RemoveLayerRaycastHitListener(first);
    collider.layer = Physics::IgnoreRaycastLayer;
    TapAt(Middle);
    // On the ignored layer the object is no longer reported as clicked, yet a listener whose mask
    // includes every layer still gets the hit.
    EXPECT_EQ(heard, " second");
}

TEST_F(InputTest, TapEffectsAreReusedAndCanBeSwitchedOff) {
    const Object& surface = TouchDetectComponent::Instance(GetScene()).Owner();
    Frame();
    TapAt(Middle);
    EXPECT_EQ(surface.ChildCount(), 0u);
    configuration.fxEnabled = true;
    TapAt(Middle);
    TapAt(Middle);
    Run(1);
    TapAt(Middle + Vec2{100, 0});
    // The two quick taps needed an effect each. After a second both are free, so the third tap
    // moves the first one, and 100 design pixels become 1 world unit.
    ASSERT_EQ(surface.ChildCount(), 2u);
    EXPECT_NEAR(surface.Child(0).WorldPosition().x, 1, 1e-4);
}

TEST_F(InputTest, AHeldButtonRepeatsUntilItIsDisabledWhichRecoloursIt) {
    configuration.longPressButtonTimeThreshold = 0.4f;
    configuration.longPressButtonSpeed = 0.2f;
    int clicks = 0;
    Handle<Button> button;
    Handle<Image> face;
    Show(ui::IconButton("more", "icons/plus")
             .Into(button)
             .Into(face)
             .With<LongPressButton>()
             .OnClick(Root(), [&] { button->SetInteractable(++clicks < 7); })
             .Do([&](Object& object) {
                 object.Add<ButtonGraphicsControl>().settings = {{face, Theme::Trim, Theme::Ink}};
             }));
    // Shorter than the 0.4 second threshold, so it counts as one plain click.
    Tap("more", 0.3);
    EXPECT_EQ(clicks, 1);
    Tap("more", 0.95);
    // Released, the button must not go on repeating.
    Run(1);
    EXPECT_EQ(clicks, 5);
    Tap("more", 3);
    EXPECT_EQ(clicks, 7);
    EXPECT_EQ(face->color, Theme::Ink);
    button->SetInteractable(true);
    EXPECT_EQ(face->color, Theme::Trim);
}

TEST_F(InputTest, ATooltipShownAgainStaysLongerAndUnfoldsFromMidMotion) {
    const Object& bubble = Show(ui::WithTooltip(ui::IconButton("help", "icons/info"), Text::Literal("Hint")))
                               .GetInChildren<Tooltip>()
                               ->Owner();
    Tap("help");
    Run(2);
    Tap("help");
    EXPECT_EQ(bubble.scale, Vec2::All(1));
    // Counted from the second tap. Without a restarted wait the bubble would be long gone, some 5
    // seconds after the first tap; here it has just begun to fold.
    Run(3.1);
    EXPECT_TRUE(bubble.Active());
    EXPECT_LT(bubble.scale.x, 1);
    Tap("help");
    Run(1);
    EXPECT_EQ(bubble.scale, Vec2::All(1));
    Run(3);
    EXPECT_FALSE(bubble.Active());
}

TEST_F(InputTest, ATooltipDoesNotComeBackWithItsScreen) {
    Object& button = Show(ui::WithTooltip(ui::IconButton("help", "icons/info"), Text::Literal("Hint")));
    Tap("help");
    Run(1);
    // Hiding the button while the tooltip is open must end it, or it would still be there when the
    // button returns.
    button.SetActive(false);
    button.SetActive(true);
    Frame();
    EXPECT_THAT(Seen("help/tooltip"), IsEmpty());
    Tap("help");
    Run(1);
    EXPECT_THAT(Texts("help/tooltip"), ElementsAre("Hint"));
}

}  // namespace
}  // namespace quellmor
