#include "economy/roulette/RouletteScreen.h"

#include <cmath>

#include <fmt/core.h>

#include "core/rules/OfflineGameService.h"
#include "economy/roulette/RouletteFreeSpinNotificationController.h"
#include "presentation/kit/Buttons.h"
#include "presentation/popup/PopupScreen.h"

namespace quellmor {
namespace {

using ui::Node;

constexpr int Slots = 8;
constexpr float WheelSize = 300;
/// From the wheel's centre to the middle of a slot.
constexpr float SlotRadius = 98;
constexpr float SlotIconSize = 44;
constexpr float HistoryWidth = 400;
constexpr TextStyle AmountStyle = Theme::SmallLabel;
constexpr TextStyle HistoryStyle{.font = Font::Strong, .size = 16, .color = Theme::OnPaper, .align = Align::Start};

/// Slot k sits 45 degrees clockwise of slot k-1, the first one under the pointer at the top, and faces outwards.
Node Slot(int index, RouletteController& roulette) {
    const float degrees = 45.0f * static_cast<float>(index);
    const float angle = Radians(degrees);
    const Vec2 offset{SlotRadius * std::sin(angle), SlotRadius * std::cos(angle)};
    return ui::Column({.gap = 0, .align = Align::Centre},
                      ui::Stack({}, ui::Icon("icons/coin", SlotIconSize).Name("icon"),
                                ui::Icon("roulette/coin-blur", SlotIconSize).Name("blur")),
                      ui::Label(Text::Literal(""), AmountStyle).Name("amount"))
        .Id(fmt::format("slot{}", index))
        .Size(70, 68)
        .At(Anchor::Centre, offset)
        .Do([&roulette, degrees](Object& object) {
            object.rotation = -degrees;
            auto& slot = object.Add<RouletteItem>();
            slot.icon = object.Find("icon")->Require<Image>();
            slot.bluredIcon = object.Find("blur")->Require<Image>();
            slot.amount = object.Find("amount")->Require<Label>();
            roulette.items.emplace_back(slot);
        });
}

Node Wheel(RouletteController& roulette) {
    Node disc =
        ui::Stack({})
            .Size(WheelSize)
            .At(Anchor::Centre)
            .Background("roulette/wheel")
            .Id("wheel")
            .Do([&roulette](Object& object) { roulette.spinWheelComponent = object.Add<SpinWheelComponent>(); });
    for (int index = 0; index < Slots; ++index) disc = std::move(disc).Child(Slot(index, roulette));
    Node glow = ui::Icon("roulette/glow", WheelSize + 24).At(Anchor::Centre).Name("glow").Hidden();
    return ui::Stack({}, std::move(glow), std::move(disc), ui::Icon("roulette/hub", 64).At(Anchor::Centre),
                     ui::Icon("roulette/pointer", 48).At(Anchor::Top, {0, -10}))
        .Size(WheelSize + 24);
}

Node SpinButton(RouletteController& roulette) {
    Node free = ui::Label(Text::Key("Roulette.Free"), Theme::ButtonText).Id("free").Into(roulette.freeText);
    Node price = ui::IconText("icons/gem", Text::Literal(""), Theme::ButtonText)
                     .Id("price")
                     .Into(roulette.gemPrice)
                     .Do([&roulette](Object& object) {
                         for (std::size_t i = 0; i < object.ChildCount(); ++i)
                             if (auto* label = object.Child(i).Get<Label>()) roulette.gemPriceView = *label;
                     });
    return ui::Button("spin", ui::Stack({}, std::move(free), std::move(price)), Style::Primary)
        .Size(220, 52)
        .OnClick(roulette, &RouletteController::Spin);
}

Node Status(RouletteController& roulette) {
    return ui::Stack({},
                     ui::Label(Text::Key("Roulette.FreeReady"), Theme::PaperLabel.Aligned(Align::Centre))
                         .Id("ready")
                         .Do([&roulette](Object& object) {
                             roulette.freeSpinCountView = object.Require<LocalizedText>();
                         }),
                     ui::Label(Text::Key("Roulette.NextFree"), Theme::PaperLabel.Aligned(Align::Centre))
                         .Id("countdown")
                         .Do([&roulette](Object& object) {
                             roulette.nextFreeSpinTimeView = object.Require<LocalizedText>();
                         }))
        .Height(22);
}

ObjectTemplate HistoryRow() {
    return ui::ListRow(ui::Row({.gap = Theme::Gap, .align = Align::Centre}, ui::Icon("icons/coin", 28).Name("icon"),
                               ui::Label(Text::Literal(""), HistoryStyle).Name("amount").Grow()));
}

Node History(RouletteController& roulette) {
    return ui::Column({.gap = Theme::Gap}, ui::PaperSection(Text::Key("Roulette.History")),
                      ui::Label(Text::Key("Roulette.NoRecords"), Theme::PaperBody.Aligned(Align::Centre))
                          .Id("empty")
                          .Into(roulette.noRecordsTitle),
                      ui::Column({.gap = 4}).Id("history").Into(roulette.historyItemContainer))
        .Width(HistoryWidth);
}

}  // namespace

RouletteController& AddRouletteScreen(Object& parent, OfflineGameService& rules) {
    Object& object = parent.AddChild("roulette");
    auto& roulette = object.Add<RouletteController>(rules);
    roulette.rewardDefinitions = {{RouletteRewardType::Gold, "icons/coin", "roulette/coin-blur"},
                                  {RouletteRewardType::Gem, "icons/gem", "roulette/gem-blur"}};
    roulette.historyItemTemplate = HistoryRow();
    auto& notification = object.Add<RouletteFreeSpinNotificationController>();
    roulette.onFreeSpinTaken.Add(notification, &RouletteFreeSpinNotificationController::UpdateFreeSpinNotification);
    Node content = ui::Column({.gap = Theme::Padding, .align = Align::Centre}, Wheel(roulette), Status(roulette),
                              SpinButton(roulette), History(roulette));
    Object& window = object.Spawn(ui::Popup(roulette, "roulette", Text::Key("Roulette.Title"), std::move(content)));
    if (Object* close = window.Find("close")) roulette.closeButton = close->Require<Button>();
    roulette.spinWheelComponent->enableOnStart.emplace_back(*window.Find("glow"));
    for (const Handle<RouletteItem>& slot : roulette.items)
        roulette.spinWheelComponent->bluredSymbols.push_back(slot->bluredIcon);
    return roulette;
}

}  // namespace quellmor
