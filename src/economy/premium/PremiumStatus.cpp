/*
 * Spawns the premium pill on the main screen, adds its controller to the same object and
 * subscribes that controller to shop purchases.
 */
#include "economy/premium/PremiumStatus.h"

#include "core/events/EventHubs.h"
#include "core/rules/OfflineGameService.h"
#include "presentation/kit/Basics.h"

namespace quellmor {

UserPremiumController& AddPremiumStatus(Object& mainScreen, OfflineGameService& rules) {
    Handle<Image> icon;
    Handle<Label> time;
    Object& status = mainScreen.Spawn(
        ui::Pill(ui::Row({.gap = 4}, ui::Icon("icons/premium-off", 26).Into(icon),
                         ui::Label(Text::Literal("-"), Theme::SmallLabel).Id("time").Width(34).Into(time)))
            .Id("premium")
            .At(Anchor::TopLeft, {10, -80}));
    // The pill has to be spawned first: the constructor copies both handles, so they must already
    // be filled.
    auto& premium = status.Add<UserPremiumController>(rules.gameState, icon, time);
    ShopEventsListener::Instance(status.GetScene())
        .onItemPurchased.Add(premium, &UserPremiumController::OnGameItemPurchased);
    return premium;
}

}  // namespace quellmor
