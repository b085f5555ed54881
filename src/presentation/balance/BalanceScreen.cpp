#include "presentation/balance/BalanceScreen.h"

#include "core/events/EventHubs.h"
#include "core/rules/OfflineGameService.h"
#include "presentation/notifications/NotificationScreen.h"

namespace quellmor::ui {
namespace {

constexpr Vec2 CounterSize{122, 32};
constexpr float IconSize = 38;
constexpr float RoomForIcon = IconSize - 2;
/// How far the icon pushes the figure off the middle of the pill.
constexpr float FigureShift = (RoomForIcon - Theme::Gap) / 2;

/// The icon overhangs the left end of the pill.
Node Counter(std::string id, std::string icon, Handle<quellmor::Label>& figure) {
    return Stack({.padding = {RoomForIcon, 0, Theme::Gap, 0}},
                 Label({}, Theme::LabelText).Id(std::move(id)).Into(figure),
                 Icon(std::move(icon), IconSize).At(Anchor::Left, {-4, 0}))
        .Size(CounterSize.x, CounterSize.y)
        .Background("ui/pill", Theme::Night);
}

/// The figure of the latest payment, under its counter. Most things are bought in a window, so it is drawn over
/// them.
ConsumeNotification Spent(Object& counter, std::string id) {
    return {AddNoticeStack(counter, {FigureShift, -CounterSize.y}, 1, 0),
            StackedText(Label({}, Theme::ButtonText.Colored(Theme::Loss)).Id(std::move(id)), "text-spend")
                .Setup<Canvas>([](Canvas& canvas) { canvas.order = Theme::Order::Notice; })};
}

void Bind(BalanceController& balance, OfflineGameService& rules) {
    rules.onGoldAwarded.Add(balance, &BalanceController::OnGoldAwarded);
    rules.onGemAwarded.Add(balance, &BalanceController::OnGemAwarded);
    rules.onGoldConsumed.Add(balance, &BalanceController::OnGoldConsumed);
    rules.onGemConsumed.Add(balance, &BalanceController::OnGemConsumed);
    rules.onGoldInsufficientBalance.Add(balance, &BalanceController::OnInsufficientGoldError);
    rules.onGemsInsufficientBalance.Add(balance, &BalanceController::OnInsufficientGemError);
    // Gem packs are paid out to the counter that shows them.
    ShopEventsListener::Instance(balance).onItemPurchased.Add(balance, &BalanceController::OnGameItemPurchased);
}

}  // namespace

Node BalanceCounters() {
    return Row({.gap = Theme::Padding}).Do([](Object& row) {
        auto& balance = row.Add<BalanceController>();
        balance.gameAnimator = row.Add<GameAnimator>();
        balance.goldConsumeNotification =
            Spent(row.Spawn(Counter("gold", "icons/coin", balance.goldView)), "gold-spent");
        balance.gemConsumeNotification =
            Spent(row.Spawn(Counter("gems", "icons/gem", balance.gemView)), "gems-spent");
        Bind(balance, OfflineGameService::Instance(row.GetScene()));
    });
}

}  // namespace quellmor::ui
