#pragma once

#include "platform/ui/controls/Control.h"

namespace quellmor {

/// A value in a range, set by pressing or dragging along the inside of its widget.
class Slider final : public Control, public DragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    /// When above zero, the pointer picks only multiples of it.
    float step = 0;
    Event<float> onValueChanged;

    float Value() const { return _value; }
    /// Holds it within the range and raises onValueChanged when it changes.
    void SetValue(float value);
    float Fraction() const {
        return maxValue > minValue ? Clamp01((_value - minValue) / (maxValue - minValue)) : 0;
    }

    void OnPointerDown(const PointerEvent& event) override;
    bool AcceptsDrag(const PointerEvent&) override { return Interactable(); }
    void OnDrag(const PointerEvent& event) override;

private:
    float _value = 0;
};

}  // namespace quellmor
