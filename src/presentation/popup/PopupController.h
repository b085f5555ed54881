#pragma once

#include <functional>
#include <string_view>

#include "platform/ui/Canvas.h"
#include "platform/world/AnimationEventRelay.h"
#include "platform/world/Animator.h"

namespace quellmor {

/// The base of every window that opens over the main scene. Opening shows it and lets its animation play; closing
/// starts the closing animation, whose end hides it. A window opened later is drawn over the earlier ones.
/// However often it is opened or closed in a row, it counts once. Overrides call the base.
class PopupController : public Component {
public:
    /// The animator's parameter that keeps the window open.
    static constexpr std::string_view Opened = "Opened";

    Handle<Canvas> canvas;
    /// On an object below the canvas, which is active only while the window shows.
    Handle<Animator> animator;
    Handle<AnimationEventRelay> animationEvents;
    /// What the player can touch, if it is set. It ignores the pointer while the window closes, and the backdrop
    /// swallows the second half of a double tap.
    Handle<Canvas> controls;

    Event<> onBeforeOpen;
    /// Runs each time the opening animation ends.
    std::function<void()> onOpened;

    /// The windows that were opened and not yet closed. One that is closing does not count.
    static int ActiveWindowsCount(Scene& scene);
    bool IsOpen() const { return _open; }

    virtual void Open();
    virtual void Close();
    /// Shows or hides the window, and nothing else.
    virtual void Enable(bool enable);
    virtual void OnAnimationEvent(std::string_view eventName);
    /// The closing animation has ended; the window is hidden next.
    virtual void Closed() {}
    virtual void OnOpened() {}

    /// Hides the window at once. It still counts as open until Close is called, before or after.
    void Disable();

private:
    void BringToFront();
    void Listen();
    void StopListening();
    void SetClosing(bool closing);

    ListenerId _listener = ListenerId::None;
    bool _open = false;
    bool _closing = false;
};

}  // namespace quellmor
