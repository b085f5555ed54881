#pragma once

#include <deque>

#include "presentation/tween/PropertyTweens.h"
#include "presentation/tween/ValueTweens.h"

namespace quellmor {

/// Plays its children one after another, exactly one in each frame: time left over when one ends is not carried
/// into the next, and n actions take n frames. The battle's pace depends on that.
///
///     animator.Play(GameAnimation::Sequence()->Scale(icon, {2, 2}, 0.2f)->Delay(1)->Execute(*this, &Chest::Open));
class SequenceAnimation final : public GameAnimation, public std::enable_shared_from_this<SequenceAnimation> {
public:
    /// None adds nothing.
    SequencePtr Append(AnimationPtr animation);
    /// A duration that is not above zero adds nothing.
    SequencePtr Delay(float duration);
    SequencePtr Execute(Action action);
    /// The action is a method of the owner or any callable. It is skipped if the owner goes first.
    template <std::derived_from<Tracked> Owner, class Callback>
    SequencePtr Execute(Owner& owner, Callback action) {
        return Execute(ActionOf(owner, std::move(action)));
    }

    SequencePtr Lerp(float from, float to, Consumer<float> consumer, float duration,
                     SpeedSupplier speedMultiplierSupplier = {});
    SequencePtr IncrementConstant(float value, Consumer<float> consumer, float duration);
    SequencePtr MoveTo(Handle<Object> source, Handle<Object> target, float duration);
    SequencePtr MoveTo(Handle<Object> source, Vec2 target, float duration);
    SequencePtr Move(Handle<Object> source, Vec2 velocity, float duration);
    SequencePtr Move(Handle<Object> source, Vec2 velocity, float velocityScale, float duration);
    SequencePtr Accelerate(Handle<Object> source, Vec2 velocity, Vec2 acceleration, float duration,
                           Action onComplete = {});
    SequencePtr Scale(Handle<Object> target, Vec2 toScale, float duration);
    SequencePtr Color(Handle<Graphic> target, quellmor::Color to, float duration);

    void Play(float deltaTime) override;
    bool Completed() const override { return _animations.empty(); }
    /// Every action that still waits runs, and every tween jumps to its end, in order.
    void Complete() override;

private:
    std::deque<AnimationPtr> _animations;
};

}  // namespace quellmor
