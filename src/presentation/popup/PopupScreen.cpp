/*
 * Wires a PopupController to the frame built for it: the canvas comes from the frame, the animator
 * and event relay from the panel below, and a touch canvas is added to the window.
 */
#include "presentation/popup/PopupScreen.h"

#include "platform/ui/controls/Control.h"

namespace quellmor::ui {

Node Popup(PopupController& controller, std::string id, Text title, Node content, CloseButton close) {
    return PopupFrame(std::move(id), std::move(title), std::move(content), close)
        .Do([&controller, close](Object& frame) {
            Object& panel = frame.Child(0);
            Object& window = *panel.Find("window");
            controller.canvas = frame.Require<Canvas>();
            controller.animator = panel.Require<Animator>();
            controller.animationEvents = panel.Require<AnimationEventRelay>();
            controller.controls = window.Add<Canvas>();
            if (close == CloseButton::Shown) {
                window.Find("close")->Require<quellmor::Button>().onClick.Add(controller, &PopupController::Close);
            }
            // Open turns both on again through Enable, and activating the panel is what starts its
            // animation over.
            controller.canvas->SetEnabled(false);
            panel.SetActive(false);
        });
}

}  // namespace quellmor::ui
