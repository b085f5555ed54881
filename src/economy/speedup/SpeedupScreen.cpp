/*
 * Creates the speed-up component and the round hourglass button that stands for it. The two are
 * tied by handles: the button goes into speedupView and its time label into speedupTimeView,
 * through which GameplaySpeedupController::UpdateView shows, hides and fills them.
 */
#include "economy/speedup/SpeedupScreen.h"

#include "presentation/kit/Buttons.h"

namespace quellmor {
namespace {

using ui::Node;

/// At the top right of the field, between the top bar and the round buttons of its side.
constexpr Vec2 Place{-12, -92};

Node Hourglass(GameplaySpeedupController& speedup, OfflineGameService& rules) {
    Node face = ui::Stack({}, ui::Icon("icons/hourglass", 38),
                          ui::Pill(ui::Label(Text::Literal("×2"), Theme::TinyLabel.Colored(Theme::Highlight)))
                              .At(Anchor::TopLeft, {-14, 8}),
                          ui::Label({}, Theme::SmallLabel)
                              .Id("time")
                              .Width(76)
                              .At(Anchor::Bottom, {0, -14})
                              .Into(speedup.speedupTimeView))
                    .Size(56)
                    .Background("ui/button-round");
    // Hidden until UpdateView finds time in the bank. A tap changes nothing in the bank and only
    // publishes a hint; the handler keeps a reference to the rules, which must outlive the button.
    return ui::Pressable("speedup", std::move(face))
        .At(Anchor::TopRight, Place)
        .Hidden()
        .Into(speedup.speedupView)
        .OnClick(speedup, [&rules] { rules.PublishNotification(rules.localization.GetLocalized("Speedup.Hint")); });
}

}  // namespace

GameplaySpeedupController& AddSpeedup(Object& parent, Object& mainScreen, OfflineGameService& rules) {
    auto& speedup =
        parent.AddChild("speed-up").Add<GameplaySpeedupController>(rules.gameState, rules.gameConfiguration);
    // Comes after the component is added, because Hourglass writes into its handles.
    mainScreen.Spawn(Hourglass(speedup, rules));
    return speedup;
}

}  // namespace quellmor
