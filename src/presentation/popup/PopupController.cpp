#include "presentation/popup/PopupController.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Scene.h"
#include "presentation/kit/Theme.h"

namespace quellmor {
namespace {

/// Leaves room for canvases of its own above each window.
constexpr int OrdersPerWindow = 10;

/// The windows that are open or still to be seen, from the back to the front.
struct WindowStack {
    std::vector<Handle<PopupController>> windows;
};

}  // namespace

int PopupController::ActiveWindowsCount(Scene& scene) {
    return static_cast<int>(std::ranges::count_if(scene.Local<WindowStack>().windows,
                                                  [](const auto& window) { return window && window->_open; }));
}

void PopupController::Open() {
    // The animation starts over only when its object is activated.
    if (_closing) animator->Owner().SetActive(false);
    SetClosing(false);
    _open = true;
    BringToFront();
    Listen();
    onBeforeOpen.Raise();
    Enable(true);
}

void PopupController::Close() {
    _open = false;
    const Object& panel = animator->Owner();
    const bool inClosedHook = _closing && _listener == ListenerId::None;
    if (!panel.Active() || inClosedHook) return;
    SetClosing(true);
    if (panel.ActiveInScene()) {
        Listen();
        animator->SetBool(Opened, false);
    } else {
        // No animation plays below an inactive object, so none would ever report its end.
        OnAnimationEvent("Closed");
    }
}

void PopupController::Enable(bool enable) {
    canvas->SetEnabled(enable);
    animator->Owner().SetActive(enable);
}

void PopupController::OnAnimationEvent(std::string_view eventName) {
    if (eventName == "Opened") {
        // Being hidden with its screen in mid-close has started the animation over.
        if (_closing) return animator->SetBool(Opened, false);
        if (const auto action = onOpened) action();
        OnOpened();
    } else if (eventName == "Closed") {
        StopListening();
        Closed();
        // The hook may have opened the window again, to show the next thing that waits.
        if (_listener == ListenerId::None) Disable();
    }
}

void PopupController::Disable() {
    StopListening();
    SetClosing(false);
    Enable(false);
}

void PopupController::BringToFront() {
    auto& windows = GetScene().Local<WindowStack>().windows;
    std::erase_if(windows, [this](const Handle<PopupController>& window) {
        return !window || window.Get() == this || !(window->_open || window->_closing);
    });
    windows.emplace_back(this);

    int order = Theme::Order::Popup;
    for (const Handle<PopupController>& window : windows) {
        if (window->canvas) window->canvas->order = order;
        order += OrdersPerWindow;
    }
}

void PopupController::Listen() {
    StopListening();
    _listener = animationEvents->onEvent.Add(*this, &PopupController::OnAnimationEvent);
}

void PopupController::StopListening() {
    animationEvents->onEvent.Remove(std::exchange(_listener, ListenerId::None));
}

void PopupController::SetClosing(bool closing) {
    _closing = closing;
    if (controls) controls->interactive = !closing;
}

}  // namespace quellmor
