/*
 * Sets the value from the pointer's place across the widget's inner width, on a press as on a
 * drag.
 */
#include "platform/ui/controls/Slider.h"

#include "platform/ui/layout/Widget.h"

namespace quellmor {

void Slider::SetValue(float value) {
    value = std::max(minValue, std::min(value, maxValue));
    if (std::exchange(_value, value) == value) return;
    onLookChanged.Raise();
    onValueChanged.Raise(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Rect travel = Owner().Require<Widget>().InnerRect();
    if (!Interactable() || travel.Size().x <= 0) return;
    const float value = Lerp(minValue, maxValue, (event.In(Owner()).x - travel.min.x) / travel.Size().x);
    // With a step of 0.25, 0.6 becomes round(2.4) * 0.25 = 0.5. SetValue applies the range after
    // the rounding.
    SetValue(step > 0 ? std::round(value / step) * step : value);
}

}  // namespace quellmor
