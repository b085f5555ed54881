#pragma once

#include "platform/ui/input/InputHandlers.h"

namespace quellmor {

/// Makes the button on its object click again and again while it is held. Letting go still clicks as usual.
class LongPressButton final : public PressHandler {
public:
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { StopAllRoutines(); }
    void OnDisable() override { StopAllRoutines(); }

private:
    Routine Repeat();
};

}  // namespace quellmor
