#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/Visual.h"
#include "presentation/tween/GameAnimation.h"

namespace quellmor {

// Each of these takes one property in a straight line to an end value. It starts from what the property is on
// its first frame, so in a sequence it goes on from where the step before it stopped.

/// The local scale. It ends early when its target is gone.
struct ScaleAnimation {
    static AnimationPtr Create(Handle<Object> target, Vec2 toScale, float duration);
    static AnimationPtr Create(Handle<Object> target, Vec2 fromScale, Vec2 toScale, float duration);
};

/// All four channels of a tint. It ends early when its target is gone.
struct ColorAnimation {
    static AnimationPtr Create(Handle<Graphic> target, Color to, float duration);
};

/// One coordinate of the local position. These end early when their target is gone.
struct LocalMoveXAnimation {
    static AnimationPtr Create(Handle<Object> target, float toX, float duration);
};

struct LocalMoveYAnimation {
    static AnimationPtr Create(Handle<Object> target, float toY, float duration);
};

/// The world position, toward another object that may move meanwhile. When either is gone nothing moves any
/// more, but the time is still waited out, so that a script keeps its pace.
struct RelativeTransition {
    static AnimationPtr Create(Handle<Object> source, Handle<Object> target, float duration);
};

/// The same toward a fixed point.
struct TargetPointTransition {
    static AnimationPtr Create(Handle<Object> source, Vec2 target, float duration);
};

}  // namespace quellmor
