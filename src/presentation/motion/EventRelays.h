#pragma once

#include <string>

#include "platform/world/AnimationEventRelay.h"
#include "platform/world/Animator.h"

namespace quellmor {

/// Turns one clip event of the relay on its object into an event of its own.
class AnimationEventsListener final : public Component {
public:
    explicit AnimationEventsListener(std::string name = {}) : eventName(std::move(name)) {}

    std::string eventName;
    Event<> listener;

    void OnCreate() override {
        Owner().Require<AnimationEventRelay>().onEvent.Add(*this, [this](std::string_view name) {
            if (Running() && name == eventName) listener.Raise();
        });
    }
};

/// Lets a clip end its object with the event "Destroy".
class DestroyAnimationEventListener final : public ClipEventReceiver {
public:
    void CustomEvent(std::string_view eventName) override {
        if (eventName == "Destroy") Owner().Destroy();
    }
};

/// Lets a clip switch an animator off with the event "Completed", so that a finished pose costs nothing.
class DisableAnimationEventListener final : public ClipEventReceiver {
public:
    Handle<Animator> animator;

    void CustomEvent(std::string_view eventName) override {
        if (eventName == "Completed") animator->SetEnabled(false);
    }
};

/// These two let a screen react to a part of it being shown or hidden.
class ExecuteOnEnable final : public Component {
public:
    Event<> onEnabled;

    void OnEnable() override { onEnabled.Raise(); }
};

class ExecuteOnDisable final : public Component {
public:
    Event<> onDisable;

    void OnDisable() override { onDisable.Raise(); }
};

}  // namespace quellmor
