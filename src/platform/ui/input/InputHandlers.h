#pragma once

#include <string_view>

#include "platform/base/Geometry.h"
#include "platform/engine/Component.h"

namespace quellmor {

/// The mouse or the first finger. Pixels count from the window's top left.
struct PointerEvent {
    Vec2 pixel;
    /// Where it went down.
    Vec2 pressPixel;
    Vec2 world;
    /// Since the last drag event, in design units with y up.
    Vec2 delta;

    /// The pointer in an object's own units.
    Vec2 In(const Object& object) const;
};

/// A press goes to the nearest object, at or above the widget under the pointer, that has a running
/// PressHandler, and there to all of them.
class PressHandler : public Component {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Also when a drag takes over or the window loses the pointer.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// Released over the object that was pressed.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
};

/// Mixed into a component. Once a pressed pointer has moved a little, the nearest handler that accepts takes
/// the drag, and the press ends without a click.
class DragHandler {
public:
    virtual ~DragHandler() = default;

    /// The pointer went down at or below it. True when that only stopped its motion, and is no press.
    virtual bool OnCatch() { return false; }
    virtual bool AcceptsDrag(const PointerEvent& /*event*/) { return true; }
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
    /// Upward is positive. True when it has used the turn.
    virtual bool OnWheel(float /*notches*/) { return false; }
};

enum class Key { Left, Right, Home, End, Backspace, Delete, Enter, Tab, Escape, Paste, Up, Down };

/// Mixed into a component that can hold the keyboard.
class KeyboardHandler {
public:
    virtual ~KeyboardHandler() = default;

    virtual void OnText(std::string_view text) = 0;
    virtual void OnKey(Key key) = 0;
};

}  // namespace quellmor
