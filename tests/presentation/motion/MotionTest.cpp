/*
 * Checks the motion components: slides, collapses, list rows, built sequences, pulses, throws and
 * a size fitter. Many of the tests make a second request while the first is still under way, since
 * each component has its own answer to that: ignore it, remember it, or add it up. Motions made
 * through the fixture's helper share the scene's animator, and stepping frames moves them on.
 */
#include "presentation/ScreenTest.h"
#include "presentation/kit/Controls.h"
#include "presentation/motion/CollapseComponent.h"
#include "presentation/motion/Fitters.h"
#include "presentation/motion/Flights.h"
#include "presentation/motion/GameSequenceComponent.h"
#include "presentation/motion/ScaleMotions.h"
#include "presentation/motion/ScrollRectListItemAnimator.h"
#include "presentation/motion/SlideComponent.h"
#include "presentation/tween/SharedAnimator.h"

namespace quellmor {
namespace {

class MotionTest : public ScreenTest {
protected:
    template <class T>
    T& Motion(const std::function<void(T&)>& prepare) {
        // The animator is set before prepare runs, and both happen inside the spawn callback, so a
        // motion that starts by itself on being enabled finds its settings in place.
        return Spawn<T>([&](T& motion) {
            motion.gameAnimator = SharedAnimator::Instance(GetScene());
            prepare(motion);
        });
    }
};

TEST_F(MotionTest, ASlideIgnoresRequestsInMotionAndHidesOnlyAtItsEnd) {
    Object& panel = Show(ui::Node().Size(50).With<Canvas>());
    auto& widget = panel.Require<Widget>();
    auto& slide = Spawn<SlideComponent>();
    slide.duration = 0.4f;
    slide.items = {{.rectTransform = widget, .endPosition = {100, 0}, .canvas = panel.Require<Canvas>()}};
    std::string calls;
    slide.onCompleted.Add(slide, [&](bool on) { calls += on ? " on" : " off"; });

    // Places the panel at its end position without a callback or an event, as the calls collected
    // at the end show.
    slide.ToggleInstantly(true);
    // The slide is already on, so this request is dropped together with its callback.
    slide.Toggle(true, [&] { calls += "unchanged"; });
    slide.Toggle(false, [&] { calls += "done"; });
    Run(0.1);
    // Ignored because the slide is moving; otherwise it would turn back towards 100.
    slide.Toggle();
    // A quarter of the 0.4 seconds has passed, so the panel has gone a quarter of the way from 100
    // back to 0.
    EXPECT_NEAR(widget.AnchoredPosition().x, 75, 0.01f);
    EXPECT_TRUE(panel.Require<Canvas>().Enabled());
    Run(1);
    EXPECT_FALSE(panel.Require<Canvas>().Enabled());
    // The request's own callback comes before the event.
    EXPECT_EQ(calls, "done off");
}

TEST_F(MotionTest, ACollapseInMotionTakesTheNewStateButFinishesItsWay) {
    auto& widget = Show(ui::Node()).Require<Widget>();
    auto& collapse = Spawn<CollapseComponent>();
    collapse.duration = 0.2f;
    collapse.collapsables = {{widget, {80, 200}, {80, 20}}};
    collapse.Toggle(true);
    collapse.Toggle(false);
    Run(0.5);
    EXPECT_FALSE(collapse.isOn);
    // The size still runs on to the expanded height, although the state already says off. The two
    // disagree until the next request.
    EXPECT_EQ(widget.Size().y, 200);
    // Asking again for the state it already holds must still start the motion, or the widget would
    // stay at 200.
    collapse.Toggle(false);
    Run(0.5);
    EXPECT_EQ(widget.Size().y, 20);
}

TEST_F(MotionTest, RowsLeaveInTurnThenTheListScrollsThenNewRowsArrive) {
    const ui::Node row = ui::Node().Height(50);
    auto& view =
        Show(ui::Scroll(ui::Column({}).Children(std::vector(6, row))).Size(200, 100)).Require<ScrollView>();
    view.SetVerticalNormalizedPosition(0.4f);
    auto& list = Spawn<ScrollRectListItemAnimator>();
    list.scrollRect = view;
    // Delay, duration and frame length are all 0.125, which binary floating point holds exactly,
    // so sums of frames meet the limits without rounding and the frame numbers below are stable.
    list.delayInterval = 0.125f;
    list.durationPerItem = 0.125f;

    Object& added = view.Content().Owner().Spawn(row);
    int frame = 0;
    std::vector<int> frames;
    const auto note = [&](Object&) { frames.push_back(frame); };
    list.ScheduleRemoveItem({0, 1, 2}, note, {added}, note);
    // The new row waits one view width to the left from the moment it is scheduled, before any
    // frame has run.
    EXPECT_EQ(added.Require<Widget>().AnchoredPosition().x, -200);
    while (++frame < 15) Frame(0.125);
    // The three old rows finish in frames 2, 4 and 5, then the list scrolls, and the new row
    // finishes in frame 9.
    EXPECT_THAT(frames, ElementsAre(2, 4, 5, 9));
    // A row that has left stands one view width to the right and is still a child. Removing it is
    // left to the callback.
    EXPECT_EQ(view.Content().Owner().Child(2).Require<Widget>().AnchoredPosition().x, 200);
    EXPECT_EQ(added.Require<Widget>().AnchoredPosition().x, 0);
    EXPECT_NEAR(view.VerticalNormalizedPosition(), 0, 1e-4);
}

TEST_F(MotionTest, PlacedStepsPlayInTheirOrder) {
    // A handle rather than a reference, so that the end of the test can ask whether the object
    // still exists.
    const Handle<Object> spark = Root().AddChild();
    Vec2 scaleAtAction;
    Motion<GameSequenceComponent>([&](GameSequenceComponent& sequence) {
        Object& steps = sequence.Owner();
        auto& grow = steps.Add<ScaleAnimationBuilder>();
        grow.target = spark;
        grow.to = {2, 2};
        grow.duration = 0.1f;
        auto& action = steps.Add<ExecuteActionAnimationComponentBuilder>();
        action.action.Add(steps, [&] { scaleAtAction = spark->scale; });
        auto& destroy = steps.Add<DestroyObjectAnimationComponentBuilder>();
        destroy.destroyable = spark;
        // The order of this list decides, not the order in which the components were added. The
        // plain builder in front must not hold up the rest, and destroy has to follow action,
        // which still reads the spark.
        sequence.builders = {steps.Add<AnimationComponentBuilder>(), grow, action, destroy};
        sequence.playOnEnable = true;
    });
    Run(0.3);
    EXPECT_EQ(scaleAtAction, Vec2::All(2));
    EXPECT_FALSE(spark);
}

TEST_F(MotionTest, RepeatedRequestsLeaveNothingSwollenOrRed) {
    auto& label = Show(ui::Label({}, Theme::Body)).Require<Label>();
    auto& flash = Motion<TextErrorAnimation>([&](auto& motion) { motion.text = label; });
    auto& pulse = Motion<ScaleAnimationComponent>([](auto& motion) { motion.scale = {2, 2}; });
    auto& pop = Motion<Scale>([](auto& motion) { motion.duration = 0.3f; });
    int pops = 0;
    pop.onComplete.Add(pop, [&] { ++pops; });
    for (int request = 0; request < 2; ++request) {
        // The list type is spelled out because pointers to three different classes give no common
        // type to deduce.
        for (MotionComponent* motion : std::initializer_list<MotionComponent*>{&flash, &pulse, &pop})
            motion->Play();
        Run(0.1);
        EXPECT_GT(pulse.Owner().scale.x, 1);
        EXPECT_LT(label.color.g, 1);
    }
    Run(1);
    // The second request came in mid-motion. Had it taken the swollen size as its starting point,
    // the object would not return to 1.
    EXPECT_EQ(pulse.Owner().scale, Vec2::All(1));
    EXPECT_EQ(label.color, Color{});
    EXPECT_EQ(pops, 1);
}

TEST_F(MotionTest, GrowthAddsUpAndIsUndoneEvenInMidStep) {
    auto& growth = Motion<ContinuousScale>([](auto& motion) {
        motion.scalePerStep = {0.5f, 0.5f};
        motion.stepDuration = 0.2f;
    });
    growth.Play();
    Run(0.1);
    growth.Play();
    Run(0.5);
    // The second request arrives during the first step and is added to it: 1 + 0.5 + 0.5 = 2.
    EXPECT_EQ(growth.Owner().scale, Vec2::All(2));
    growth.Play();
    growth.SetEnabled(false);
    Run(0.5);
    EXPECT_EQ(growth.Owner().scale, Vec2::All(1));
}

TEST_F(MotionTest, AThrowLandsExactlyOnItsTargetOnce) {
    Object& target = Root().AddChild();
    target.position = {2, 0};
    auto& flight = Motion<VelocityAnimationComponent>([&](VelocityAnimationComponent& motion) {
        auto& settings = motion.Owner().Add<VelocityAnimationSettings>();
        // Equal ends leave no spread in radius and duration, which makes the flight predictable.
        settings.radiusRange = {5, 5};
        settings.durationRange = {1, 1};
        settings.velocityAnimationComponent = motion;
        settings.target = target;
    });
    int landings = 0;
    flight.onComplete.Add(flight, [&] { ++landings; });
    // Fits a launch straight up at speed 5 lasting 1 second: 4 / 2 = 2 across, and 5 - 10 / 2 = 0
    // in height.
    EXPECT_EQ(flight.acceleration, (Vec2{4, -10}));
    Run(1.2);
    EXPECT_EQ(flight.Owner().position, target.position);
    EXPECT_EQ(landings, 1);
}

TEST_F(MotionTest, AFitterTakesItsChildrensHeightAndKeepsItsWidth) {
    Object& box = Show(
        ui::Stack({}, ui::Node().Height(40), ui::Node().Height(60)).Width(90).With<DynamicContentSizeFitter>());
    auto& fitter = box.Require<DynamicContentSizeFitter>();
    for (const int child : {0, 1}) fitter.AddChild(box.Child(child).Require<Widget>());
    fitter.OnContentSizeChanged();
    Frame();
    // The heights are summed, 40 + 60, rather than the larger one taken.
    EXPECT_EQ(box.Require<Widget>().Size(), (Vec2{90, 100}));
}

}  // namespace
}  // namespace quellmor
