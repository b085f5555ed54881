/*
 * Checks the animator and its animations frame by frame. Actions note their name with the number
 * of the step that ran them, so c6 means that c ran in the sixth frame, and a single list shows
 * both order and timing. Steps are 0.2 seconds long unless a test says otherwise, and the expected
 * numbers follow from that length. The last kinds covered are plain value tweens played without an
 * animator, velocity motions and a chain that can be filled while it plays.
 */
#include <gmock/gmock.h>

#include "presentation/tween/AnimationChain.h"
#include "presentation/tween/Shortcuts.h"
#include "presentation/tween/SimpleAnimations.h"
#include "presentation/tween/VelocityTweens.h"
#include "support/GameTest.h"

namespace quellmor {
namespace {

using testing::ElementsAre;

class TweenTest : public GameTest {
protected:
    /// An action that notes its name and the number of the step that ran it.
    GameAnimation::Action Note(std::string name) {
        // The name is copied into the action, but the step is read through the fixture only when
        // the action runs.
        return [this, name] { notes.push_back(name + std::to_string(step)); };
    }
    void Steps(int count, double seconds = 0.2) {
        while (count-- > 0) {
            // Counted up before the frame, so the first frame is number 1.
            ++step;
            Frame(seconds);
        }
    }

    GameAnimator& animator = Spawn<GameAnimator>();
    Object& thing = Root().AddChild();
    std::vector<std::string> notes;
    int step = 0;
};

TEST_F(TweenTest, ASequencePlaysOneChildAFrameAndCarriesNoTimeOver) {
    animator.Play(GameAnimation::Sequence()
                      ->Delay(0)
                      ->Append(nullptr)
                      ->Execute(Note("a"))
                      ->Execute(Note("b"))
                      ->Delay(0.5f)
                      ->Execute(Note("c"))
                      ->Append(GameAnimation::Empty())
                      ->Append(FramesDelayAnimation::Create(3))
                      ->Execute(Note("d")));
    Utils::DelayFrames(animator, Note("delayed"), 0);
    Steps(12);
    // The zero delay and the null cost no frame, so a runs in the first. The 0.5 second delay
    // takes frames 3 to 5, and the 0.1 seconds left over are not passed on. The empty animation
    // and the three-frame delay together fill frames 7 to 10.
    EXPECT_THAT(notes, ElementsAre("a1", "b2", "delayed2", "c6", "d11"));
}

TEST_F(TweenTest, AGroupCallsBackOnceInTheFrameAfterItsLastChild) {
    animator.Play(GameAnimation::Parallel()->OnComplete(Note("empty")));
    animator.Play(GameAnimation::Parallel()
                      ->Append(ActionAnimation::Create(Note("child")))
                      ->Append(DurationAnimation::Create(0.3f))
                      ->OnComplete(Note("group")));
    Steps(5);
    // The 0.3 seconds end during step 2, and the group calls back in step 3. A group without
    // children calls back in its first step.
    EXPECT_THAT(notes, ElementsAre("empty1", "child1", "group3"));
}

TEST_F(TweenTest, ChangesMadeDuringAStepCountFromTheNext) {
    const SequencePtr removed = GameAnimation::Sequence()->Execute(Note("removed"))->Execute(Note("never"));
    const SequencePtr cancelled = GameAnimation::Sequence()->Execute(Note("never"));
    animator.Play(ActionAnimation::Create([&] {
        // Added during step 1, this runs in step 2.
        animator.Play(ActionAnimation::Create(Note("added")));
        // Removal takes effect after the current step, so the sequence still plays its first
        // action. A cancelled sequence does not even get that far.
        animator.Remove(removed);
        cancelled->Cancel();
    }));
    animator.Play(removed);
    animator.Play(cancelled);
    Steps(3);
    EXPECT_THAT(notes, ElementsAre("removed1", "added2"));
}

TEST_F(TweenTest, CompletingRunsWhatWaitsOnceEvenFromInside) {
    animator.Play(GameAnimation::Sequence()
                      ->Execute([&] { animator.CompleteAll(); })
                      ->Scale(thing, {3, 3}, 5)
                      ->Execute(Note("end")));
    animator.Play(GameAnimation::Sequence()->Append(GameAnimation::Parallel()->OnComplete(Note("never"))));
    Steps(3);
    EXPECT_EQ(thing.scale, Vec2::All(3));
    // The rest of the sequence is finished within step 1: the 5 second scale jumps to its end and
    // the last action runs, once. The group's callback in the other sequence is not run by
    // completing.
    EXPECT_THAT(notes, ElementsAre("end1"));
}

TEST_F(TweenTest, FollowsTheTimeScaleAndFreezesWhileDisabled) {
    engine.time.scale = 2;
    animator.Play(GameAnimation::Sequence()->Delay(0.5f)->Execute(Note("end")));
    Steps(1, 0.125);
    animator.SetEnabled(false);
    Steps(5, 0.125);
    animator.SetEnabled(true);
    Steps(3, 0.125);
    // At double speed a frame counts 0.25 seconds. The first does so in step 1, steps 2 to 6 stand
    // still, step 7 fills the 0.5, and the action follows in step 8.
    EXPECT_THAT(notes, ElementsAre("end8"));
}

TEST_F(TweenTest, AFailingAnimationIsDroppedAndTheOthersGoOn) {
    animator.Play(InterpolationAnimation::Create(
        0, 1, [](float) { throw std::runtime_error("broken"); }, 9));
    animator.Play(ActionAnimation::Create(Note("other")));
    Steps(3);
    // One error in three steps: the animation is dropped at its first throw instead of failing
    // again in every frame.
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_THAT(notes, ElementsAre("other1"));
}

TEST_F(TweenTest, StartsFromTheValueOfItsFirstFrameAndWritesItsEndWithoutADuration) {
    animator.Play(ScaleAnimation::Create(thing, {4, 4}, 0.5f));
    animator.Play(LocalMoveXAnimation::Create(thing, 7, 0));
    animator.Play(LocalMoveYAnimation::Create(thing, 9, -1));
    // Set after Play but before the first frame, so the scale starts from 2, not 1: 2 + (4 - 2) *
    // 0.2 / 0.5 = 2.8. The moves with a duration of 0 or less write their end at once.
    thing.scale = {2, 2};
    Steps(1);
    EXPECT_FLOAT_EQ(thing.scale.x, 2.8f);
    EXPECT_EQ(thing.position, (Vec2{7, 9}));
    Steps(2);
    EXPECT_EQ(thing.scale, Vec2::All(4));
}

TEST_F(TweenTest, ArrivesOnAMovingTarget) {
    Object& target = Root().AddChild();
    animator.Play(GameAnimation::Parallel()->MoveTo(thing, target, 0.4f));
    Steps(1);
    // Moved halfway through the 0.4 seconds. The end is read from the target as it is now, not as
    // it was at the start.
    target.position = {6, 2};
    Steps(1);
    EXPECT_EQ(thing.position, (Vec2{6, 2}));
}

TEST_F(TweenTest, WhatIsGoneEndsAScaleButNotTheWaitOfAMove) {
    animator.Play(
        GameAnimation::Sequence()->Scale(thing, {}, 9)->Execute(Note("scaled"))->Execute(thing, Note("never")));
    animator.Play(GameAnimation::Sequence()->MoveTo(thing, Vec2{1, 1}, 0.7f)->Execute(Note("moved")));
    animator.Play(GameAnimation::Sequence()->Accelerate(thing, {1, 0}, {}, 0.5f, Note("never")));
    thing.Destroy();
    Steps(6);
    // The 9 second scale ends early, while the move waits out its 0.7 seconds, which is four
    // steps, so its follower runs in step 5. Actions tied to the destroyed object are skipped.
    EXPECT_THAT(notes, ElementsAre("scaled3", "moved5"));
}

TEST(ValueTweens, DeliverValuesAndIncrements) {
    std::vector<float> given;
    const auto take = [&](float value) { given.push_back(value); };
    // The last argument is a speed: 0.25 seconds count as 0.5, giving 3 and then 4. The third call
    // finds the tween finished and delivers nothing.
    const AnimationPtr fast = InterpolationAnimation::Create(2, 4, take, 1, [] { return 2.0f; });
    for (int frame = 0; frame < 3; ++frame) fast->Play(0.25f);
    EXPECT_THAT(std::exchange(given, {}), ElementsAre(3, 4));

    const AnimationPtr increments = IncrementConstantAnimation::Create(10, take, 1);
    increments->Play(0.25f);
    increments->Play(0.25f);
    // Completing hands over what is still owed, 10 - 2.5 - 2.5 = 5, so the increments add up to
    // the whole.
    increments->Complete();
    EXPECT_THAT(given, ElementsAre(2.5f, 2.5f, 5));
}

TEST_F(TweenTest, VelocityCutsItsLastStepAndDampingIgnoresFrameLength) {
    Object& damped = Root().AddChild();
    animator.Play(VelocityTransition::Create(thing, {1, 0}, {0, 10}, 0.5f, Note("landed")));
    animator.Play(DynamicVelocityTransition::Create(damped, {10, 0}, 0.5f, 0.5f));
    Steps(5);
    EXPECT_FLOAT_EQ(thing.position.x, 0.5f);
    // Speed grows before each move: 2 * 0.2, then 4 * 0.2, then 5 * 0.1, since only 0.1 of the 0.5
    // seconds is left for the third step.
    EXPECT_FLOAT_EQ(thing.position.y, 0.4f + 0.8f + 0.5f);
    // The speed is halved once per frame whatever its length, 10, 5 and 2.5, and here the last
    // step keeps its full 0.2 seconds.
    EXPECT_FLOAT_EQ(damped.position.x, 2 + 1 + 0.5f);
    EXPECT_THAT(notes, ElementsAre("landed3"));
}

TEST_F(TweenTest, AChainOutlastsItsQueueUntilItIsCancelled) {
    const auto chain = std::make_shared<AnimationChain>();
    animator.Play(chain);
    // The chain has nothing to play in these two steps and must stay in the animator, or what is
    // added afterwards would never run.
    Steps(2);
    chain->AddAnimation(ActionAnimation::Create(Note("a")));
    chain->AddAnimation(ActionAnimation::Create(Note("b")));
    // Cancels the chain from within its own step, so the action queued behind it is dropped.
    chain->AddAnimation(ActionAnimation::Create([&] { chain->Cancel(); }));
    chain->AddAnimation(ActionAnimation::Create(Note("never")));
    Steps(5);
    EXPECT_THAT(notes, ElementsAre("a3", "b4"));
}

}  // namespace
}  // namespace quellmor
