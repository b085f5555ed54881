#pragma once

#include "core/util/Ranges.h"
#include "presentation/motion/MotionComponent.h"

namespace quellmor {

/// Carries one object onto another.
class MovementAnimationComponent final : public MotionComponent {
public:
    Handle<Object> source;
    Handle<Object> target;
    float duration = 0;
    /// Deactivates this component's object.
    bool disableOnComplete = false;

    void Play() override;
};

/// Lets its object fly under a constant acceleration.
class VelocityAnimationComponent final : public MotionComponent {
public:
    VelocityAnimationComponent() { playOnEnable = true; }

    Vec2 velocity;
    Vec2 acceleration;
    float duration = 0;
    /// Deactivates the object, before onComplete is raised.
    bool disableOnComplete = false;
    Event<> onComplete;

    void Play() override;
};

/// Throws its object in a random direction each time it is enabled, on an arc that ends on the target.
class VelocityAnimationSettings final : public Component {
public:
    /// The speed at the start, and its direction in degrees from straight up.
    Range radiusRange;
    Range angleRange;
    FloatRange durationRange;
    Handle<VelocityAnimationComponent> velocityAnimationComponent;
    Handle<Object> target;
    Event<> onEnable;

    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace quellmor
