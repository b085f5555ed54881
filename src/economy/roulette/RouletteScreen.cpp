#include "economy/roulette/RouletteScreen.h"

#include <cmath>

#include <fmt/core.h>

#include "core/rules/OfflineGameService.h"
#include "economy/roulette/RouletteFreeSpinNotificationController.h"
#include "platform/engine/Engine.h"
#include "presentation/kit/Buttons.h"
#include "presentation/kit/Controls.h"
#include "presentation/popup/PopupScreen.h"
#include "presentation/tween/Shortcuts.h"

namespace quellmor {
namespace {

using ui::Node;

constexpr int Slots = 8;
constexpr float WheelSize = 300;
/// From the wheel's centre to the middle of a slot.
constexpr float SlotRadius = 98;
constexpr float SlotIconSize = 44;
constexpr float HistoryWidth = 400;
/// Three rows and a half, so that a longer list shows that it scrolls.
constexpr float HistoryListHeight = 170;
constexpr float HistoryWellHeight = HistoryListHeight + 2 * Theme::Gap;
constexpr float FoldTime = 2 * Utils::QuickMotion;
/// A row of the last wins crosses the list in this time.
constexpr float RowSlideTime = 0.25f;
constexpr TextStyle AmountStyle = Theme::SmallLabel;
constexpr TextStyle HistoryStyle{.font = Font::Strong, .size = 16, .color = Theme::OnPaper, .align = Align::Start};

/// Turns a slot's amount round while the slot is in the lower half of the wheel or on its left, as the wheel stands
/// at the moment, so that no amount reads upside down wherever the wheel stops.
class UprightAmount final : public Component {
public:
    explicit UprightAmount(Object& amount) : _amount(amount) {}

    void OnLateUpdate(float) override {
        // Where the slot's outward side points.
        const float radians = Radians(Owner().rotation + Owner().Parent()->rotation);
        const Vec2 outwards{-std::sin(radians), std::cos(radians)};
        // At the sides both amounts read from top to bottom, as the right one does unturned.
        const bool turned = outwards.y < -Sideways || (outwards.y <= Sideways && outwards.x < 0);
        const float turn = turned ? 180.0f : 0.0f;
        if (_amount->rotation != turn) _amount->rotation = turn;
    }

private:
    static constexpr float Sideways = 0.01f;
    Handle<Object> _amount;
};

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
            object.Add<UprightAmount>(*object.Find("amount"));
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
    Node row =
        ui::ListRow(ui::Row({.gap = Theme::Gap, .align = Align::Centre}, ui::Icon("icons/coin", 28).Name("icon"),
                            ui::Label(Text::Literal(""), HistoryStyle).Name("amount").Grow()));
    return std::move(row).Do([](Object& object) {
        auto& item = object.Add<RouletteHistoryItem>();
        item.icon = object.Find("icon")->Require<Image>();
        item.winAmount = object.Find("amount")->Require<Label>();
    });
}

/// "Last wins" and a chevron that points down while the list is open; a tap folds or unfolds it.
Node HistoryHeader() {
    return ui::Pressable("history-fold", ui::Row({.gap = Theme::Padding, .align = Align::Centre},
                                                 ui::PaperSection(Text::Key("Roulette.History")).Grow(),
                                                 ui::Icon("roulette/chevron", 20).Name("chevron")))
        .Name("history-fold")
        .Height(Theme::TapTarget);
}

/// The wins scroll in a well of a fixed height, so that the window keeps its size however many there are.
Node HistoryList(RouletteController& roulette) {
    Node list =
        ui::Scroll(
            ui::Column({.gap = 4, .padding = {0, 0, Theme::Gap, 0}}).Id("wins").Into(roulette.historyItemContainer))
            .Height(HistoryListHeight)
            .Do([&roulette](Object& object) { roulette.historyScroll = object.Require<ScrollView>(); });
    Node empty = ui::Label(Text::Key("Roulette.NoRecords"), Theme::PaperBody.Aligned(Align::Centre))
                     .Id("empty")
                     .At(Anchor::Centre)
                     .Into(roulette.noRecordsTitle);
    // The clip only cuts the well while the panel folds.
    return Node({.flow = Flow::Scroll})
        .Size(HistoryWidth, HistoryWellHeight)
        .Name("history-panel")
        .Child(ui::Well(ui::Stack({}, std::move(list), std::move(empty))).Id("history"))
        .Do([](Object& clip) { clip.Add<ScrollView>().SetEnabled(false); });
}

Node History(RouletteController& roulette) {
    return ui::Column({.gap = Theme::Gap}, HistoryHeader(), HistoryList(roulette))
        .Width(HistoryWidth)
        .Do([&roulette](Object& object) {
            auto& collapse = object.Add<CollapseComponent>();
            collapse.isOn = true;
            collapse.duration = FoldTime;
            collapse.collapsables = {{object.Find("history-panel")->Require<Widget>(),
                                      {HistoryWidth, HistoryWellHeight},
                                      {HistoryWidth, 0}}};
            roulette.historyCollapse = collapse;
            collapse.stateChangeListener.Add(roulette, &RouletteController::UpdateHistoryView);
            Object& chevron = *object.Find("chevron");
            collapse.stateChangeListener.Add(chevron, [&chevron](bool on) { chevron.rotation = on ? 0 : 90; });
            // The panel only moves from rest, so a tap during its motion would leave it out of step with isOn.
            object.Find("history-fold")
                ->Require<Button>()
                .onClick.Add(collapse, [&collapse, movedAt = -double{FoldTime}]() mutable {
                    const double now = collapse.GetEngine().time.game;
                    if (now - movedAt < FoldTime) return;
                    movedAt = now;
                    collapse.Toggle(!collapse.isOn);
                });
        });
}

}  // namespace

RouletteController& AddRouletteScreen(Object& parent, OfflineGameService& rules) {
    Object& object = parent.AddChild("roulette");
    auto& roulette = object.Add<RouletteController>(rules);
    roulette.rewardDefinitions = {{RouletteRewardType::Gold, "icons/coin", "roulette/coin-blur"},
                                  {RouletteRewardType::Gem, "icons/gem", "roulette/gem-blur"}};
    roulette.historyItemTemplate = HistoryRow();
    auto& rows = object.Add<ScrollRectListItemAnimator>();
    rows.delayInterval = RowSlideTime / 2;
    rows.durationPerItem = RowSlideTime;
    roulette.historyItemAnimator = rows;
    auto& notification = object.Add<RouletteFreeSpinNotificationController>();
    roulette.onFreeSpinTaken.Add(notification, &RouletteFreeSpinNotificationController::UpdateFreeSpinNotification);
    Node content = ui::Column({.gap = Theme::Padding, .align = Align::Centre}, Wheel(roulette), Status(roulette),
                              SpinButton(roulette), History(roulette));
    Object& window = object.Spawn(ui::Popup(roulette, "roulette", Text::Key("Roulette.Title"), std::move(content)));
    if (Object* close = window.Find("close")) roulette.closeButton = close->Require<Button>();
    rows.scrollRect = roulette.historyScroll;
    roulette.spinWheelComponent->enableOnStart.emplace_back(*window.Find("glow"));
    for (const Handle<RouletteItem>& slot : roulette.items)
        roulette.spinWheelComponent->bluredSymbols.push_back(slot->bluredIcon);
    return roulette;
}

}  // namespace quellmor
