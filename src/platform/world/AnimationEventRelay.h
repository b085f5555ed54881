#pragma once

#include <string_view>

#include "platform/engine/Component.h"

namespace quellmor {

/// A component that hears the clip events of the Animator on its own object.
class ClipEventReceiver : public Component {
public:
    virtual void CustomEvent(std::string_view eventName) = 0;
};

/// Passes the clip events of its object on to listeners elsewhere.
class AnimationEventRelay final : public ClipEventReceiver {
public:
    Event<std::string_view> onEvent;

    void CustomEvent(std::string_view eventName) override { onEvent.Raise(eventName); }
};

}  // namespace quellmor
