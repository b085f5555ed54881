#pragma once

#include "platform/engine/Scene.h"
#include "platform/ui/input/InputHandlers.h"
#include "platform/ui/layout/Widget.h"

namespace quellmor {

/// Takes a host's pointer and keys, between frames, to the components that handle them. The window and
/// playtest both come through here.
class InputRouter {
public:
    static InputRouter Of(Scene& scene) { return InputRouter(scene); }

    void PointerDown(Vec2 pixel);
    void PointerMove(Vec2 pixel);
    void PointerUp(Vec2 pixel);
    /// Ends a press or a drag without a click.
    void PointerLost();
    void Wheel(Vec2 pixel, float notches);
    void TypeText(std::string_view text);
    void PressKey(Key key);

    /// The topmost widget that takes the pointer there, or none.
    Widget* WidgetAt(Vec2 pixel) const;

    /// The real time of the last press or key.
    double LastInputTime() const;

    /// Gives the keyboard to a component that is a KeyboardHandler, or to none. Any press takes it away.
    void SetFocus(Component* component);
    Component* Focus() const;

private:
    struct State;

    explicit InputRouter(Scene& scene);
    PointerEvent EventAt(Vec2 pixel) const;
    void TryBeginDrag(const PointerEvent& event);
    void EndPress(const PointerEvent& event, bool clicked);
    void Release(Vec2 pixel, bool mayClick);

    Scene& _scene;
    State& _state;
};

}  // namespace quellmor
