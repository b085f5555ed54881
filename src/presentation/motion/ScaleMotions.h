#pragma once

#include "presentation/motion/MotionComponent.h"

namespace quellmor {

/// Pops its object from one scale to another. A request while it moves is ignored.
class Scale final : public MotionComponent {
public:
    Vec2 from;
    Vec2 to{1, 1};
    float duration = 0;
    /// Disables this component, not its object.
    bool disableOnComplete = false;
    TransitionStatus status = TransitionStatus::Idle;
    Event<> onComplete;

    void Play() override;
};

/// Pulses its object: to a scale and back, each way over the duration. A request during a pulse is ignored.
class ScaleAnimationComponent final : public MotionComponent {
public:
    Vec2 scale{1, 1};
    float duration = 0.15f;

    void Play() override;

private:
    AnimationPtr _scaleAnimation;
};

/// Grows its object by a step with each request, and gives it its old size back when it is disabled.
/// Steps do not wait for each other; the latest has the last word.
class ContinuousScale final : public MotionComponent {
public:
    Vec2 scalePerStep;
    float stepDuration = 0;
    Event<> onStepCompleted;

    void Play() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 _initialScale;
    Vec2 _targetScale;
    std::vector<AnimationPtr> _steps;
};

/// Makes a text flash to say that something is wrong with it. A request during a flash is ignored.
class TextErrorAnimation final : public MotionComponent {
public:
    Handle<Graphic> text;
    TransitionStatus status = TransitionStatus::Idle;

    void Play() override;
};

}  // namespace quellmor
