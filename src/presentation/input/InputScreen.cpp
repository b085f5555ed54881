/*
 * Builds the tap-detecting screen and the bubbles that buttons show when clicked. WithTooltip
 * spawns a bubble for the button's object and connects the click to Tooltip::Show, which unfolds
 * it.
 */
#include "presentation/input/InputScreen.h"

#include "platform/ui/controls/Control.h"
#include "platform/world/ParticleEffect.h"

namespace quellmor::ui {
namespace {

constexpr Vec2 LargestBubble{260, 300};
/// How far the bubble reaches past its tail on the shorter side.
constexpr float Shoulder = 32;

/// A widget without a size at the tip of the tail, which is the point that it unfolds from.
Node Bubble(Text text, Align side) {
    Node card = Stack({.padding = {14, 10}}, Label(std::move(text), Theme::PaperBody))
                    .Id("tooltip")
                    .Background("ui/card")
                    .At({side, Align::End});
    // The shift is 32 to either side: a fraction of 0 gives -32, 0.5 gives 0 and 1 gives 32.
    Node room = Stack({}, std::move(card))
                    .Size(LargestBubble.x, LargestBubble.y)
                    .At({side, Align::End}, {(side.fraction * 2 - 1) * Shoulder, 11});
    return Stack({}, std::move(room), Node().Size(24, 16).At(Anchor::Bottom).With<Image>("ui/bubble-tail"))
        .Size(0)
        .At(Anchor::Top)
        .Hidden()
        .Do([](Object& bubble) {
            auto& tooltip = bubble.Add<Tooltip>();
            tooltip.animator = bubble.Add<GameAnimator>();
            tooltip.canvas = bubble.Add<Canvas>(Canvas::Mode::Nested, Theme::Order::Notice - 1);
            // Tooltip::Show takes a disabled canvas to mean that the bubble is folded, so the
            // first click plays the whole unfolding.
            tooltip.canvas->SetEnabled(false);
        });
}

}  // namespace

Node TapSurface() {
    const auto detectTaps = [](Object& surface) {
        surface.Add<TouchDetectComponent>().clickEffect = [](Object& effect) {
            // Deactivating at the end is what returns the effect to use: TouchDetectComponent
            // picks inactive ones from its pool.
            effect.Add<ParticleEffect>("tap", ParticleEffect::Ending::Deactivate).unit = 1;
        };
    };
    return Screen(Theme::Order::Field - 1, Node().Id("field").Pointer(PointerMode::Overlay).Do(detectTaps));
}

Node WithTooltip(Node button, Text text, Align side) {
    return std::move(button).Do([bubble = Bubble(std::move(text), side)](Object& object) {
        object.Require<quellmor::Button>().onClick.Add(object.Spawn(bubble).Require<Tooltip>(), &Tooltip::Show);
    });
}

}  // namespace quellmor::ui
