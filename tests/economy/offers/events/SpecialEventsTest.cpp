/*
 * Checks the bar of running offers: starting and completing events, the text under each icon, and
 * the slide that brings the bar in or takes it away. StartEvent adds an event at once, but an
 * ended or completed one stays until the next time tick removes it. Tests therefore run a second
 * or call OnTimeChanged before they look for the change.
 */
#include "core/time/TimeText.h"
#include "economy/offers/events/SpecialEventsScreen.h"
#include "presentation/ScreenTest.h"
#include "presentation/text/LManager.h"

namespace quellmor {
namespace {

constexpr std::int64_t Hour = Utils::HourMillis;

class SpecialEventsTest : public ScreenTest {
protected:
    SpecialEventsTest() {
        Object& screen = Root().Spawn(ui::Screen(Theme::Order::Hud, ui::Stack({})));
        bar = AddSpecialEvents(screen.Child(0));
        // Records each finished slide, true for in and false for out, so the list shows the order
        // as well as the count.
        bar->specialOfferSlider->onCompleted.Add(Root(), [this](bool on) { slides.push_back(on); });
        Frame();
    }

    std::vector<std::string> Icons() const {
        std::vector<std::string> shown;
        // Cuts the five characters of "/time" off the widget's name and adds its text, as in
        // "offers/bar/three-day 26h 2m 2s". The order is that of the screen, not that in which the
        // events started.
        for (const SeenWidget& icon : SurveyWidgets(GetScene())) {
            if (icon.name.ends_with("/time"))
                shown.push_back(icon.name.substr(0, icon.name.size() - 5) + " " + icon.text);
        }
        return shown;
    }
    bool BarActive() const { return bar->specialOfferContainer->Active(); }

    Handle<SpecialEventsController> bar;
    std::vector<bool> slides;
};

TEST_F(SpecialEventsTest, EachTypeRunsOnceAndItsIconShowsItsTimeLeftOrItsName) {
    bar->StartEvent(SpecialEventType::ThreeDayTopUp, 26 * Hour + 2 * Utils::MinuteMillis + 3500);
    bar->StartEvent(SpecialEventType::FirstTopUp, 0);
    // Both types are running already, so these two calls change neither end time: the first stays
    // endless and the second keeps its 26 hours.
    bar->StartEvent(SpecialEventType::FirstTopUp, Hour);
    bar->StartEvent(SpecialEventType::ThreeDayTopUp, Hour);
    EXPECT_TRUE(Rules().SavePending());
    Run(1);

    ASSERT_EQ(bar->specialEvents.size(), 2);
    EXPECT_EQ(bar->specialEvents[1].endTime, SpecialEventsController::UnlimitedTimeDuration);
    // One of the 3.5 seconds has run, and the 2.5 left are shown as 2. An endless event shows its
    // name instead of a time.
    EXPECT_THAT(Icons(), ElementsAre("offers/bar/first-top-up Top-Up", "offers/bar/three-day 26h 2m 2s"));
    EXPECT_THAT(slides, ElementsAre(true));

    localization.language = Language::Ru;
    LManager::Instance(GetScene()).onLanguageChanged.Raise(Language::Ru);
    Run(1);
    EXPECT_THAT(Icons(), ElementsAre("offers/bar/first-top-up Подарок", "offers/bar/three-day 26h 2m 1s"));
}

TEST_F(SpecialEventsTest, AnEventEndsAtTheFirstTickAtOrAfterItsEndAndAnEndlessOneOnlyWhenCompleted) {
    bar->StartEvent(SpecialEventType::Investment, 0);
    // A negative duration means endless, just as zero does.
    bar->StartEvent(SpecialEventType::GrowthPlan, -5);
    bar->StartEvent(SpecialEventType::ThreeDayTopUp, Hour);
    // This type is not running, so completing it has no effect.
    bar->CompleteEvent(SpecialEventType::FirstTopUp);
    Run(3 * 24);
    EXPECT_EQ(bar->specialEvents.size(), 3);

    // The last second of an offer still reads as time left.
    bar->specialEvents[2].endTime = clock.Now() + 999;
    bar->OnTimeChanged();
    EXPECT_THAT(Icons(), testing::Contains("offers/bar/three-day 0s"));

    // An end equal to the present counts as over.
    bar->specialEvents[2].endTime = clock.Now();
    bar->OnTimeChanged();
    EXPECT_EQ(bar->specialEvents.size(), 2);
    EXPECT_THAT(Icons(), ElementsAre("offers/bar/investment Bank", "offers/bar/growth-plan Growth"));

    bar->CompleteEvent(SpecialEventType::Investment);
    // The completed event keeps its icon until the tick in the following run.
    EXPECT_EQ(Icons().size(), 2);
    Run(1);
    EXPECT_THAT(Icons(), ElementsAre("offers/bar/growth-plan Growth"));
    EXPECT_FALSE(bar->View(SpecialEventType::Investment)->canvas->Owner().Active());
}

TEST_F(SpecialEventsTest, AnEmptyBarSlidesOutAndGoesOnlyOnceTheSlideIsOverUnlessAnOfferStartedMeanwhile) {
    bar->StartEvent(SpecialEventType::FirstTopUp, 0);
    Run(1);
    bar->CompleteEvent(SpecialEventType::FirstTopUp);
    Run(1);
    EXPECT_TRUE(bar->specialEvents.empty());
    Run(1);
    // The event is gone but the bar is still on its way out, so its container has to stay active
    // for the slide to be seen.
    EXPECT_EQ(bar->specialOfferSlider->transitionStatus, TransitionStatus::InProgress);
    EXPECT_TRUE(BarActive());

    bar->StartEvent(SpecialEventType::GrowthPlan, 0);
    Run(2);
    // The slide out still finishes and is reported before the bar comes back in for the new offer.
    EXPECT_THAT(slides, ElementsAre(true, false, true));
    EXPECT_TRUE(BarActive());
    EXPECT_THAT(Icons(), ElementsAre("offers/bar/growth-plan Growth"));

    bar->CompleteEvent(SpecialEventType::GrowthPlan);
    Run(3);
    EXPECT_THAT(slides, ElementsAre(true, false, true, false));
    // With no offer started meanwhile, the end of the slide switches the container off.
    EXPECT_FALSE(BarActive());
}

}  // namespace
}  // namespace quellmor
