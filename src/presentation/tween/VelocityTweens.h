#pragma once

#include "platform/engine/Object.h"
#include "presentation/tween/ValueTweens.h"

namespace quellmor {

// These push an object along and have no end position: completing one from outside only stops it.

/// Moves an object under a constant acceleration, with the last step cut to the duration. `onComplete` runs
/// only when the object has made that last step.
struct VelocityTransition {
    static AnimationPtr Create(Handle<Object> source, Vec2 velocity, float duration);
    static AnimationPtr Create(Handle<Object> source, Vec2 velocity, Vec2 acceleration, float duration,
                               GameAnimation::Action onComplete);
    static AnimationPtr Create(Handle<Object> source, Vec2 velocity, Vec2 acceleration, float duration,
                               Consumer<Vec2> onVelocityChanged, GameAnimation::Action onComplete);
};

/// Moves an object at a velocity that is multiplied by `velocityScale` once a frame, however long the frame.
struct DynamicVelocityTransition {
    static AnimationPtr Create(Handle<Object> source, Vec2 velocity, float velocityScale, float duration);
};

}  // namespace quellmor
