/*
 * Declares the steps of an animated sequence as components that hold settings and hand out an
 * animation through one virtual method. The code that runs them needs only the base type and asks
 * for a new animation each time. The settings are public and can be changed between runs.
 */
#pragma once

#include "platform/ui/layout/Widget.h"
#include "presentation/tween/GameAnimation.h"

namespace quellmor {

/// One step of a GameSequenceComponent. It builds its animation anew for every run.
class AnimationComponentBuilder : public Component {
public:
    // A builder that does not override this adds an empty animation, so it holds its place in a
    // sequence without doing anything.
    virtual AnimationPtr CreateAnimation() { return GameAnimation::Empty(); }
};

class DurationAnimationBuilder final : public AnimationComponentBuilder {
public:
    float duration = 0;

    AnimationPtr CreateAnimation() override;
};

class FramesDelayAnimationBuilder final : public AnimationComponentBuilder {
public:
    // Counted in frames, so the length of the wait in seconds depends on the frame rate.
    int frames = 0;

    AnimationPtr CreateAnimation() override;
};

class ExecuteActionAnimationComponentBuilder final : public AnimationComponentBuilder {
public:
    // Raised when the step is played, not when its animation is created.
    Event<> action;

    AnimationPtr CreateAnimation() override;
};

class DestroyObjectAnimationComponentBuilder final : public AnimationComponentBuilder {
public:
    // May be empty or already destroyed when the step runs; the step then does nothing.
    Handle<Object> destroyable;

    AnimationPtr CreateAnimation() override;
};

class ScaleAnimationBuilder final : public AnimationComponentBuilder {
public:
    Handle<Object> target;
    Vec2 from;
    Vec2 to;
    float duration = 0;

    AnimationPtr CreateAnimation() override;
};

/// Resizes a widget.
class Vector2InterpolationAnimationBuilder final : public AnimationComponentBuilder {
public:
    Handle<Widget> target;
    Vec2 fromSize;
    Vec2 toSize;
    float duration = 0;

    AnimationPtr CreateAnimation() override;
};

}  // namespace quellmor
