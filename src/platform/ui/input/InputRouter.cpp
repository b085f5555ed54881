/*
 * Turns pointer and key input into calls on components. A press looks for the top widget under the
 * pointer, then climbs its parents to a handler; it ends in Release, or earlier in TryBeginDrag
 * when a handler takes the motion over. The state comes from the scene and refers to its targets
 * by handles, which are tested before use. Keys and text go to the component that has focus.
 */
#include "platform/ui/input/InputRouter.h"

#include "platform/graphics/VisibleWalk.h"
#include "platform/world/Collider.h"

namespace quellmor {
namespace {

/// In design units.
constexpr float SmallestTarget = 44;
constexpr float DragThreshold = 8;

/// Offers each running Handler, from the object upward, to `take`, and returns the first that it takes.
template <class Handler, class Take>
Component* Nearest(Object* object, Take take) {
    Component* taken = nullptr;
    for (; object && !taken; object = object->Parent()) {
        object->ForEach<Component>([&](Component& component) {
            // The cast goes across the class tree, as DragHandler and KeyboardHandler are not
            // components themselves.
            auto* handler = dynamic_cast<Handler*>(&component);
            if (!taken && handler && component.Running()) {
                // If take throws, nothing is assigned and the search goes on upward.
                Log::Catching("Input", [&] { taken = take(*handler) ? &component : nullptr; });
            }
        });
    }
    return taken;
}

Object* PressTarget(Widget* hit) {
    const Component* handler =
        Nearest<PressHandler>(hit ? &hit->Owner() : nullptr, [](PressHandler&) { return true; });
    return handler ? &handler->Owner() : nullptr;
}

template <class Handler, class Method, class Argument>
void Send(Component* component, Method method, const Argument& argument) {
    auto* handler = dynamic_cast<Handler*>(component);
    // Asked again at each call, as an earlier handler may have stopped this component. A null
    // component casts to null and is skipped.
    if (handler && component->Running()) Log::Catching("Input", [&] { (handler->*method)(argument); });
}

void SendPress(const Object& target, void (PressHandler::*method)(const PointerEvent&), const PointerEvent& event) {
    target.ForEach<PressHandler>([&](PressHandler& handler) { Send<PressHandler>(&handler, method, event); });
}

}  // namespace

Vec2 PointerEvent::In(const Object& object) const {
    return object.WorldMatrix().Inverse() * world;
}

struct InputRouter::State {
    bool down = false;
    Vec2 pressPixel;
    /// Where the last drag event was; the press, until the drag begins.
    Vec2 draggedPixel;
    Vec2 lastPixel;
    Handle<Widget> hit;
    Handle<Object> pressed;
    Handle<Component> dragged;
    Handle<Component> focus;
    double lastInputTime = 0;
};

InputRouter::InputRouter(Scene& scene) : _scene(scene), _state(scene.Local<State>()) {}

Widget* InputRouter::WidgetAt(Vec2 pixel) const {
    Widget* top = nullptr;
    DrawLayer topLayer;
    WalkVisible(_scene, [&](Object& object, const ViewState& view) {
        Widget* widget = object.Get<Widget>();
        if (!widget || widget->pointer == PointerMode::Ignore || !view.interactive) return;
        // On equal layers the widget visited later replaces the earlier one. The clip is tested
        // apart from the target, so the enlarged target below cannot catch a pointer outside the
        // clip.
        if (!view.clip.Contains(pixel) || (top && view.layer < topLayer)) return;
        // A widget of 20 by 60 centred on its origin is hit over 44 by 60.
        const Rect target = widget->LocalRect().Union(Rect::Around({}, Vec2::All(SmallestTarget)));
        if (view.matrix.Bounds(target).Contains(pixel)) {
            top = widget;
            topLayer = view.layer;
        }
    });
    return top;
}

// Reads pressPixel and draggedPixel, so a caller must set the state for a new press before this,
// and move draggedPixel on only after it.
PointerEvent InputRouter::EventAt(Vec2 pixel) const {
    const Viewport& viewport = _scene.GetEngine().viewport;
    return {pixel, _state.pressPixel, Camera::Of(_scene).WorldToPixels(viewport).Inverse() * pixel,
            viewport.StageToPixels().Inverse().Direction(pixel - _state.draggedPixel)};
}

void InputRouter::PointerDown(Vec2 pixel) {
    // Ends a press that is still open, so its handlers get their OnPointerUp before the state is
    // overwritten.
    PointerLost();
    if (!_scene.GetEngine().viewport.StagePixels().Contains(pixel)) return;
    Widget* hit = WidgetAt(pixel);
    const bool caught = hit && Nearest<DragHandler>(&hit->Owner(), std::mem_fn(&DragHandler::OnCatch));
    // The members left out are reset too, so a press on the stage takes the focus away. It must
    // come before the handlers run, as a text field claims the focus in its OnPointerDown.
    _state = {true, pixel, pixel, pixel, hit, caught ? nullptr : PressTarget(hit)};
    _state.lastInputTime = _scene.GetEngine().time.real;

    const PointerEvent event = EventAt(pixel);
    if (_state.pressed) SendPress(*_state.pressed, &PressHandler::OnPointerDown, event);
    // The world below is pressed only where there is no widget or the widget is an overlay.
    if (hit && hit->pointer != PointerMode::Overlay) return;
    if (const auto under = Physics::AtPoint(_scene, event.world)) under->collider->onPressed.RaiseIsolated();
}

void InputRouter::PointerMove(Vec2 pixel) {
    if (!_state.down) return;
    _state.lastPixel = pixel;
    const PointerEvent event = EventAt(pixel);
    // Until a drag begins the delta counts from the press, so slow small moves add up to the
    // threshold. If no handler accepts, the next move past it asks again.
    if (_state.hit && event.delta.Length() >= DragThreshold) TryBeginDrag(event);
    if (!_state.dragged) return;
    _state.draggedPixel = pixel;
    Send<DragHandler>(_state.dragged.Get(), &DragHandler::OnDrag, event);
}

void InputRouter::TryBeginDrag(const PointerEvent& event) {
    _state.dragged =
        Nearest<DragHandler>(&_state.hit->Owner(), [&](DragHandler& each) { return each.AcceptsDrag(event); });
    if (!_state.dragged) return;
    // With no hit left, this press cannot start a second drag, even if the dragged component goes
    // away.
    _state.hit = {};
    EndPress(event, false);
    Send<DragHandler>(_state.dragged.Get(), &DragHandler::OnBeginDrag, event);
}

void InputRouter::EndPress(const PointerEvent& event, bool clicked) {
    // Emptied before the calls, so a handler that causes another release does not end the same
    // press twice.
    const Handle<Object> pressed = std::exchange(_state.pressed, {});
    if (!pressed) return;
    SendPress(*pressed, &PressHandler::OnPointerUp, event);
    if (clicked) SendPress(*pressed, &PressHandler::OnPointerClick, event);
}

void InputRouter::Release(Vec2 pixel, bool mayClick) {
    // Does nothing when no press is open, so PointerDown may call PointerLost each time.
    if (!std::exchange(_state.down, false)) return;
    const PointerEvent event = EventAt(pixel);
    // The target is compared before EndPress empties the pressed handle. After a drag or a catch
    // that handle is empty already, and no click follows.
    EndPress(event, mayClick && PressTarget(WidgetAt(pixel)) == _state.pressed.Get());
    Send<DragHandler>(std::exchange(_state.dragged, {}).Get(), &DragHandler::OnEndDrag, event);
}

void InputRouter::PointerUp(Vec2 pixel) {
    Release(pixel, true);
}

void InputRouter::PointerLost() {
    Release(_state.lastPixel, false);
}

void InputRouter::Wheel(Vec2 pixel, float notches) {
    // A handler that returns false passes the turn on: a scroll view with nothing to scroll leaves
    // it to one further up.
    if (Widget* hit = WidgetAt(pixel))
        Nearest<DragHandler>(&hit->Owner(), [=](DragHandler& each) { return each.OnWheel(notches); });
}

void InputRouter::TypeText(std::string_view text) {
    Send<KeyboardHandler>(Focus(), &KeyboardHandler::OnText, text);
}

double InputRouter::LastInputTime() const {
    return _state.lastInputTime;
}

void InputRouter::PressKey(Key key) {
    _state.lastInputTime = _scene.GetEngine().time.real;
    Send<KeyboardHandler>(Focus(), &KeyboardHandler::OnKey, key);
}

void InputRouter::SetFocus(Component* component) {
    _state.focus = component;
}

Component* InputRouter::Focus() const {
    return _state.focus.Get();
}

}  // namespace quellmor
