#pragma once

#include <map>
#include <vector>

#include "presentation/motion/ScaleMotions.h"

namespace quellmor {

/// A timed flight of its object to a target, a fixed step at a time. The target is read at every step, so one
/// that moves is followed. Each enabling starts the flight over.
class Movement final : public Component {
public:
    /// Seconds before the flight starts.
    float delay = 0;
    /// Real seconds between arriving and reporting it.
    float completeDelay = 0;
    /// A flight of no length never starts and never ends.
    float duration = 0;
    /// Where the flight starts, when it is not where the object stands.
    Handle<Object> from;
    Handle<Object> target;
    bool destroyOnComplete = false;
    Event<> onComplete;

    void OnEnable() override;
    void OnFixedUpdate() override;

private:
    Routine CompleteLater();
    void Complete();

    float _delay = 0;
    float _time = 0;
    Vec2 _startPosition;
};

/// One of the things that a MovementStarter sends off: it waits at the destination, hidden, while its copy
/// flies there, and grows back in when the copy arrives.
class MovementStarterEntry final : public Component {
public:
    Handle<Movement> movement;
    Handle<Scale> scale;
    /// What the flying copy is built from.
    ObjectTemplate copy;
};

/// Sends copies of several things off at once, and reports when the last has arrived.
class MovementStarter final : public Component {
public:
    bool disableOnComplete = false;
    float movementDuration = 0;
    float scaleDuration = 0;
    std::vector<Handle<MovementStarterEntry>> entries;
    Event<> onMovementCompleted;

    /// The arrival of a copy that this starter sent off.
    void EnableScaleAnimation(MovementStarterEntry& entry);

    void OnEnable() override;

private:
    std::map<const Object*, Handle<MovementStarterEntry>> _componentsMap;
};

}  // namespace quellmor
