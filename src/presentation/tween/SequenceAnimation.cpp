/*
 * Keeps a queue of child animations and plays the one at the front until it reports completion.
 * The builder methods wrap their arguments in a child, pass it to Append and return the sequence
 * for chaining. They use shared_from_this, so the sequence must already be owned by a shared_ptr.
 */
#include "presentation/tween/SequenceAnimation.h"

#include "presentation/tween/SimpleAnimations.h"
#include "presentation/tween/VelocityTweens.h"

namespace quellmor {

SequencePtr SequenceAnimation::Append(AnimationPtr animation) {
    if (animation) _animations.push_back(std::move(animation));
    return shared_from_this();
}

// Zero adds no child and so costs no frame, whereas Execute with an empty action still takes one.
SequencePtr SequenceAnimation::Delay(float duration) {
    return Append(duration > 0 ? DurationAnimation::Create(duration) : nullptr);
}

SequencePtr SequenceAnimation::Execute(Action action) {
    return Append(ActionAnimation::Create(std::move(action)));
}

// With a supplier that returns 2, a duration of 1 s is over after 0.5 s of game time.
SequencePtr SequenceAnimation::Lerp(float from, float to, Consumer<float> consumer, float duration,
                                    SpeedSupplier speedMultiplierSupplier) {
    return Append(InterpolationAnimation::Create(from, to, std::move(consumer), duration,
                                                 std::move(speedMultiplierSupplier)));
}

SequencePtr SequenceAnimation::IncrementConstant(float value, Consumer<float> consumer, float duration) {
    return Append(IncrementConstantAnimation::Create(value, std::move(consumer), duration));
}

SequencePtr SequenceAnimation::MoveTo(Handle<Object> source, Handle<Object> target, float duration) {
    return Append(RelativeTransition::Create(std::move(source), std::move(target), duration));
}

SequencePtr SequenceAnimation::MoveTo(Handle<Object> source, Vec2 target, float duration) {
    return Append(TargetPointTransition::Create(std::move(source), target, duration));
}

SequencePtr SequenceAnimation::Move(Handle<Object> source, Vec2 velocity, float duration) {
    return Append(VelocityTransition::Create(std::move(source), velocity, duration));
}

SequencePtr SequenceAnimation::Move(Handle<Object> source, Vec2 velocity, float velocityScale, float duration) {
    return Append(DynamicVelocityTransition::Create(std::move(source), velocity, velocityScale, duration));
}

// `onComplete` runs inside the child's last step and takes no frame of its own. Unlike an action
// added with Execute, it is not run by Complete.
SequencePtr SequenceAnimation::Accelerate(Handle<Object> source, Vec2 velocity, Vec2 acceleration, float duration,
                                          Action onComplete) {
    return Append(
        VelocityTransition::Create(std::move(source), velocity, acceleration, duration, std::move(onComplete)));
}

SequencePtr SequenceAnimation::Scale(Handle<Object> target, Vec2 toScale, float duration) {
    return Append(ScaleAnimation::Create(std::move(target), toScale, duration));
}

// The type is qualified because inside this class plain Color names the method.
SequencePtr SequenceAnimation::Color(Handle<Graphic> target, quellmor::Color to, float duration) {
    return Append(ColorAnimation::Create(std::move(target), to, duration));
}

void SequenceAnimation::Play(float deltaTime) {
    if (_animations.empty()) return;
    // The copy keeps the child alive while it plays, even if its action empties the queue.
    // Comparing it with the front afterwards makes sure that only this child is removed.
    const AnimationPtr head = _animations.front();
    head->Play(deltaTime);
    // The child's own action may have completed this sequence.
    if (head->Completed() && !_animations.empty() && _animations.front() == head) _animations.pop_front();
}

void SequenceAnimation::Complete() {
    // The queue is emptied before any child runs, so an action that calls Complete again finds
    // nothing to repeat. What an action appends meanwhile goes into the new queue and is not
    // completed here.
    for (const AnimationPtr& child : std::exchange(_animations, {})) child->Complete();
}

}  // namespace quellmor
