/*
 * Builds the dial and its caption and connects them to the controller, which receives the face as
 * its root and the outer stack's animator and canvas.
 */
#include "presentation/notifications/CountdownScreen.h"

namespace quellmor::ui {

Node Countdown(RadialFillNotificationController& controller, std::string id, std::string icon, Text caption) {
    constexpr float DialSize = 84;
    Node face = Column({.gap = 4, .align = Align::Centre}, Dial(std::move(icon), DialSize, controller.fillAmount),
                       Label(std::move(caption), Theme::LabelText));
    return Stack({}, std::move(face).Id(std::move(id)).Hidden().Into(controller.root))
        .Do([&controller](Object& object) {
            controller.gameAnimator = object.Add<GameAnimator>();
            controller.canvas = object.Add<Canvas>();
            // The canvas starts off in addition to the hidden face, so showing root alone is not
            // enough.
            controller.canvas->SetEnabled(false);
        });
}

}  // namespace quellmor::ui
