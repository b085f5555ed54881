#pragma once

#include <functional>

#include "platform/ui/input/InputHandlers.h"

namespace quellmor {

/// What buttons, toggles, sliders and fields share. A control holds behaviour only; whoever dresses it listens
/// to onLookChanged. Its widget takes the pointer.
class Control : public PressHandler {
public:
    /// Something that shows has changed: pressed, interactable, on, the value.
    Event<> onLookChanged;
    /// When set, it is asked before a click takes effect, and may refuse.
    std::function<bool()> gate;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    bool Pressed() const { return _pressed; }

    void OnCreate() override;
    void OnDisable() override { SetPressed(false); }
    void OnPointerDown(const PointerEvent&) override { SetPressed(_interactable); }
    void OnPointerUp(const PointerEvent&) override { SetPressed(false); }

protected:
    bool AcceptsClick() const { return _interactable && (!gate || gate()); }

private:
    void SetPressed(bool pressed);

    bool _interactable = true;
    bool _pressed = false;
};

class Button final : public Control {
public:
    Event<> onClick;

    /// Does what a tap does.
    void Click() {
        if (AcceptsClick()) onClick.Raise();
    }

    void OnPointerClick(const PointerEvent&) override { Click(); }
};

class Toggle final : public Control {
public:
    Event<bool> onValueChanged;
    /// One choice of several: a tap never switches it off.
    bool radio = false;

    bool IsOn() const { return _on; }
    /// Raises onValueChanged when the value changes.
    void SetOn(bool on);
    void SetOnWithoutNotice(bool on);

    void OnPointerClick(const PointerEvent&) override;

private:
    bool _on = false;
};

}  // namespace quellmor
