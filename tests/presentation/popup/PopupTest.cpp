/*
 * Checks how popups, a toggle panel, tabs and stage-gated controls open, close and refuse. The
 * popup tests follow two things that change at different times: the count of active windows, which
 * drops as soon as closing begins, and the canvas, which stays until the animation ends. Hooks
 * write into a list of notes, so one comparison covers both their order and how often they ran.
 */
#include "core/events/EventHubs.h"
#include "presentation/ScreenTest.h"
#include "presentation/gates/RequireStageAdapter.h"
#include "presentation/kit/Controls.h"
#include "presentation/popup/PopupScreen.h"
#include "presentation/popup/TogglePanel.h"
#include "presentation/tabs/TabScreen.h"

namespace quellmor {
namespace {

struct NotingPopup final : PopupController {
    void OnOpened() override { notes.emplace_back("OnOpened"); }
    void Closed() override {
        // The hook has to run while the canvas is still enabled. Called after the hiding, it
        // leaves a different note and the comparisons fail.
        notes.emplace_back(canvas->Enabled() ? "Closed" : "Closed too late");
        // The action is taken out before it runs, so it happens once even if it closes the popup
        // again.
        if (const auto action = std::exchange(whenClosed, {})) action();
    }

    std::vector<std::string> notes;
    std::function<void()> whenClosed;
};

class PopupTest : public ScreenTest {
protected:
    template <class T = NotingPopup>
    T& Make(const std::string& id) {
        // The widgets are built under the controller's own object while it is being spawned, and
        // the id is what the tests later use to find them, as in a/close.
        return Spawn<T>([&](T& popup) { popup.Owner().Spawn(ui::Popup(popup, id, {}, ui::Node().Height(100))); });
    }
    int Count() const { return PopupController::ActiveWindowsCount(GetScene()); }
};

TEST_F(PopupTest, OpensAndClosesThroughItsAnimation) {
    auto& popup = Make("a");
    popup.onBeforeOpen.Add(popup, [&] { popup.notes.emplace_back("before"); });
    popup.onOpened = [&] { popup.notes.emplace_back("onOpened"); };
    Run(0.5);
    EXPECT_THAT(Seen("a"), IsEmpty());

    popup.Open();
    Run(0.5);
    EXPECT_EQ(Count(), 1);
    Tap("a/close");
    EXPECT_EQ(Count(), 0);
    // No longer counted, but still visible while the closing animation plays.
    EXPECT_EQ(Seen("a").size(), 1u);
    Run(0.5);
    EXPECT_THAT(Seen("a"), IsEmpty());
    EXPECT_THAT(popup.notes, ElementsAre("before", "onOpened", "OnOpened", "Closed"));
}

TEST_F(PopupTest, TheLaterOneIsOnTopAndADoubleTapClosesOnlyIt) {
    // Made first but opened last, so the order of opening must decide which one is on top.
    auto& upper = Make("upper");
    auto& lower = Make("lower");
    lower.Open();
    upper.Open();
    // A second request for an open popup changes nothing: it is counted once and notes OnOpened
    // once.
    upper.Open();
    Run(0.5);
    EXPECT_EQ(Count(), 2);

    // Measured once beforehand, so that both taps fall on the same point although the popup has
    // begun to close after the first.
    const Vec2 closeButton = Seen("upper/close").at(0).rect.Centre();
    TapAt(closeButton);
    TapAt(closeButton);
    Run(0.5);
    EXPECT_EQ(Count(), 1);
    EXPECT_TRUE(lower.IsOpen());
    EXPECT_THAT(upper.notes, ElementsAre("OnOpened", "Closed"));
}

TEST_F(PopupTest, CanBeOpenedAgainWhileClosingAndFromItsClosedHook) {
    auto& popup = Make("a");
    // Closing a popup that was never opened leaves no note.
    popup.Close();
    popup.Open();
    Run(0.5);
    popup.Close();
    Frame();
    // Reopened one frame into the closing, the popup drops that closing, so the notes show
    // OnOpened twice before the first Closed.
    popup.Open();
    Run(0.5);
    popup.whenClosed = [&] { popup.Open(); };
    Tap("a/close");
    Run(0.8);
    // The last OnOpened comes from the hook, which opens the popup while it is finishing its
    // closing.
    EXPECT_THAT(popup.notes, ElementsAre("OnOpened", "OnOpened", "Closed", "OnOpened"));
    EXPECT_EQ(Seen("a").size(), 1u);
    EXPECT_EQ(Count(), 1);
}

TEST_F(PopupTest, AClosingThatIsDisturbedStillEnds) {
    auto& closedAgain = Make("again");
    auto& hidden = Make("hidden");
    // A Close from inside the Closed hook must neither call the hook again nor keep the canvas
    // from being hidden.
    closedAgain.whenClosed = [&] { closedAgain.Close(); };
    for (NotingPopup* popup : {&closedAgain, &hidden}) {
        popup->Open();
        popup->Close();
    }
    // Switching the object off interrupts the closing animation, and the popup still has to finish
    // closing after that.
    hidden.Owner().SetActive(false);
    hidden.Owner().SetActive(true);
    Run(1);
    for (const NotingPopup* popup : {&closedAgain, &hidden}) {
        EXPECT_FALSE(popup->canvas->Enabled()) << "its backdrop would take every tap";
        EXPECT_THAT(popup->notes, ElementsAre("Closed"));
    }
}

TEST_F(PopupTest, DisableHidesAtOnceAndLeavesTheCount) {
    auto& popup = Make("a");
    popup.Open();
    popup.Disable();
    EXPECT_THAT(Seen("a"), IsEmpty());
    // Disable only hides. The popup counts as active until Close is called.
    EXPECT_EQ(Count(), 1);
    popup.Close();
    EXPECT_EQ(Count(), 0);
}

TEST_F(PopupTest, ATogglePanelThatIsHiddenWhileOpenComesBackClosed) {
    auto& panel = Make<TogglePanel>("panel");
    panel.overlay = Root().AddChild();
    panel.Toggle();
    Run(0.5);
    EXPECT_EQ(Count(), 1);
    panel.Owner().SetActive(false);
    panel.Owner().SetActive(true);
    Run(0.5);
    EXPECT_EQ(Count(), 0);
    EXPECT_THAT(Seen("panel"), IsEmpty());
    // The overlay has to go with the panel, since the panel was never toggled back by hand.
    EXPECT_FALSE(panel.overlay->Active());
}

TEST_F(PopupTest, TabsSwitchAtOnceIgnoreTapsInTransitAndStartOverWhenShown) {
    const auto page = [](const std::string& name) {
        // Every page's label has the same id, so the texts found under it name the pages that are
        // visible.
        return ui::TabPage{ui::TabOption(name, {}), ui::Label(Text::Literal(name), Theme::Body).Id("page")};
    };
    Object& tabs = Show(ui::TabbedPages({page("a"), page("b"), page("c")}).Width(400));
    Tap("b");
    // Arrives while the switch to b is under way and is dropped, not kept for later.
    Tap("c");
    EXPECT_THAT(Texts("page"), ElementsAre("b"));
    Run(0.4);
    Tap("c");
    EXPECT_THAT(Texts("page"), ElementsAre("c"));

    tabs.SetActive(false);
    tabs.SetActive(true);
    Run(0.4);
    EXPECT_THAT(Texts("page"), ElementsAre("a"));
    std::vector<float> highlights;
    for (const auto& option : tabs.GetInChildren<TabMenu>()->tabOptions)
        highlights.push_back(option->selected->color.a);
    // The highlights have to start over with the page, or c would still look selected.
    EXPECT_THAT(highlights, ElementsAre(1, 0, 0));
}

TEST_F(PopupTest, GatedControlsRefuseUntilTheirStage) {
    int clicks = 0;
    Object& lock = Root().AddChild();
    Object& row = Show(ui::Row({.gap = 40},
                               ui::IconButton("button", "icons/bag")
                                   .OnClick(Root(), [&] { ++clicks; })
                                   .With<RequireStageButtonAdapter>(3)
                                   .Setup<RequireStageButtonAdapter>([&](auto& gate) { gate.items = {lock}; }),
                               ui::Switch("toggle").With<RequireStageToggleAdapter>(2)));
    const Toggle& toggle = *row.GetInChildren<Toggle>();
    Tap("button");
    Tap("toggle");
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_TRUE(lock.Active());
    // Each refused tap publishes an error naming the stage that its own gate needs.
    EXPECT_THAT(Texts("notice/error"), ElementsAre("Unlocks at stage 3", "Unlocks at stage 2"));

    state.stage = 3;
    // The stage was written straight into the state, so the event is raised by hand to tell the
    // listeners.
    StageEventsListener::Instance(GetScene()).onStageCompleted.Raise();
    Tap("button");
    Tap("toggle");
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_FALSE(lock.Active());
}

}  // namespace
}  // namespace quellmor
