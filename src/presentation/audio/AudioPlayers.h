#pragma once

#include <string>

#include "platform/ui/input/InputHandlers.h"

namespace quellmor {

// In a scene that has no AudioController these stay silent.

/// A sound for an event to call.
class AudioExecutor final : public Component {
public:
    std::string clipName;
    bool oneShot = true;
    float loopTime = 0;

    void PlaySound() const;
};

/// A sound that comes with its object.
class AudioPlayer final : public Component {
public:
    std::string clipName;
    bool playOnAwake = false;
    bool playOnEnable = false;

    void OnCreate() override;
    void OnEnable() override;
};

/// The click of a control. Add it before the control, whose own reaction may hide the object.
class ButtonAudioPlayer final : public PressHandler {
public:
    static constexpr const char* ClipName = "ButtonsClickSuccess";

    void OnPointerClick(const PointerEvent&) override;
};

}  // namespace quellmor
