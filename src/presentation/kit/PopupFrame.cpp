/*
 * Assembles a popup as a screen canvas with a single stack, which carries the id, the Animator and
 * the event relay and blocks the pointer. The stack holds the backdrop and the window, and the
 * window holds the content, the ribbon and, if asked for, the close button. The insets and the
 * ribbon's size and offset depend on each other and have to be changed together.
 */
#include "presentation/kit/PopupFrame.h"

#include "platform/world/AnimationEventRelay.h"
#include "platform/world/Animator.h"
#include "presentation/kit/Buttons.h"

namespace quellmor::ui {
namespace {

/// The frame's wood and the ribbon that hangs over it.
constexpr Insets Rim{26, 46, 26, 28};
// The ribbon rises 24 above the window, so the top margin of 44 leaves 20 free over it. The other
// 40 of its height of 64 lie inside the window, where the top rim of 46 keeps the content clear of
// them.
constexpr Insets RoomForRibbon{0, 44, 0, 20};

Node Ribbon(Text title) {
    return Stack({.padding = {48, 0, 48, 13}}, Label(std::move(title), Theme::Title).Id("title"))
        .Size(340, 64)
        .At(Anchor::Top, {0, 24})
        .Background("ui/ribbon");
}

Node Close() {
    // Pressable changes only the scale, so the button brings its own step for the disabled
    // picture.
    return Pressable("close", Stack({}, Icon("icons/close", 26)).Size(46).Background("ui/badge"))
        .Name("close")
        .At(Anchor::TopRight, {8, 10})
        .Dressed<Control>([](Control& button) {
            button.Owner().Require<Image>().SetPicture(button.Interactable() ? "ui/badge" : "ui/badge-disabled");
        });
}

}  // namespace

Node PopupFrame(std::string id, Text title, Node content, CloseButton close) {
    Node window = Stack({.padding = Rim}, std::move(content), Ribbon(std::move(title)))
                      .Name("window")
                      .Width(Theme::PopupWidth)
                      .Margin(RoomForRibbon)
                      .Aligned(Align::Centre)
                      .Background("ui/popup");
    if (close == CloseButton::Shown) window = std::move(window).Child(Close());

    // Comes before the window in the stack, so that the window lies over it.
    Node backdrop = Node().Name("backdrop").Background("", Theme::Backdrop);
    return Screen(Theme::Order::Popup, Stack({}, std::move(backdrop), std::move(window))
                                           .Id(std::move(id))
                                           .Pointer(PointerMode::Block)
                                           .With<Animator>("popup")
                                           .With<AnimationEventRelay>());
}

}  // namespace quellmor::ui
