/*
 * Pushes an object along by velocity, adding each frame's distance to its present world position,
 * so that other movement of the object is kept. AcceleratedMotion changes the velocity by a
 * constant acceleration, DampedMotion by a factor. The factories fill in the fields after
 * construction, before the motion is first played.
 */
#include "presentation/tween/VelocityTweens.h"

namespace quellmor {
namespace {

void MoveBy(Object& object, Vec2 distance) {
    object.SetWorldPosition(object.WorldPosition() + distance);
}

struct AcceleratedMotion final : TimedAnimation {
    explicit AcceleratedMotion(float duration) : TimedAnimation(duration) {}

    void Step(float deltaTime) override {
        // The clock runs on even when the source is gone, so a sequence keeps its timing; the
        // callbacks are then skipped.
        const float step = Advance(deltaTime);
        if (!source) return;
        // The velocity changes before the move, so the distance depends on frame length. From rest
        // with acceleration 10, two frames of 0.5 s move 2.5 and then 5.
        velocity += acceleration * step;
        if (onVelocityChanged) onVelocityChanged(velocity);
        MoveBy(*source, velocity * step);
        // Play stops calling Step once the clock has ended, so this runs at most once.
        if (Completed() && onComplete) onComplete();
    }

    Handle<Object> source;
    Vec2 velocity;
    Vec2 acceleration;
    Consumer<Vec2> onVelocityChanged;
    Action onComplete;
};

struct DampedMotion final : TimedAnimation {
    explicit DampedMotion(float duration) : TimedAnimation(duration) {}

    void Step(float deltaTime) override {
        // Uses the whole frame, also on the last one. Velocity 10 with scale 0.5 and frames of 0.1
        // s moves 1, 0.5, then 0.25.
        if (source) MoveBy(*source, velocity * deltaTime);
        velocity = velocity * velocityScale;
        Advance(deltaTime);
    }

    Handle<Object> source;
    Vec2 velocity;
    float velocityScale = 1;
};

}  // namespace

AnimationPtr VelocityTransition::Create(Handle<Object> source, Vec2 velocity, float duration) {
    return Create(std::move(source), velocity, {}, duration, {});
}

AnimationPtr VelocityTransition::Create(Handle<Object> source, Vec2 velocity, Vec2 acceleration, float duration,
                                        GameAnimation::Action onComplete) {
    return Create(std::move(source), velocity, acceleration, duration, {}, std::move(onComplete));
}

AnimationPtr VelocityTransition::Create(Handle<Object> source, Vec2 velocity, Vec2 acceleration, float duration,
                                        Consumer<Vec2> onVelocityChanged, GameAnimation::Action onComplete) {
    auto motion = std::make_shared<AcceleratedMotion>(duration);
    motion->source = std::move(source);
    motion->velocity = velocity;
    motion->acceleration = acceleration;
    motion->onVelocityChanged = std::move(onVelocityChanged);
    motion->onComplete = std::move(onComplete);
    return motion;
}

AnimationPtr DynamicVelocityTransition::Create(Handle<Object> source, Vec2 velocity, float velocityScale,
                                               float duration) {
    auto motion = std::make_shared<DampedMotion>(duration);
    motion->source = std::move(source);
    motion->velocity = velocity;
    motion->velocityScale = velocityScale;
    return motion;
}

}  // namespace quellmor
