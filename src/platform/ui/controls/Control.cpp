/*
 * Changes a control's flags and raises events only on a real change: std::exchange stores the new
 * value first, so listeners read the new state.
 */
#include "platform/ui/controls/Control.h"

#include "platform/ui/layout/Widget.h"

namespace quellmor {

void Control::OnCreate() {
    Owner().Require<Widget>().pointer = PointerMode::Block;
    onLookChanged.Raise();
}

void Control::SetInteractable(bool interactable) {
    if (std::exchange(_interactable, interactable) != interactable) onLookChanged.Raise();
}

void Control::SetPressed(bool pressed) {
    if (std::exchange(_pressed, pressed) != pressed) onLookChanged.Raise();
}

void Toggle::SetOn(bool on) {
    if (on == _on) return;
    SetOnWithoutNotice(on);
    onValueChanged.Raise(on);
}

void Toggle::SetOnWithoutNotice(bool on) {
    if (std::exchange(_on, on) != on) onLookChanged.Raise();
}

// A radio toggle is set to on whatever it was, so a tap on a lit one raises nothing.
void Toggle::OnPointerClick(const PointerEvent&) {
    if (AcceptsClick()) SetOn(radio || !_on);
}

}  // namespace quellmor
