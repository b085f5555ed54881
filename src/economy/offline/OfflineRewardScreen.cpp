/*
 * Builds the welcome-back popup and hands its labels, bar and buttons to the controller that
 * drives them. The amounts and the time start as empty labels, which the controller fills while it
 * counts. The reminder's controller, the popup's controller and the animator share one object.
 * Nothing is opened here: the controller does that itself once the game has loaded.
 */
#include "economy/offline/OfflineRewardScreen.h"

#include "economy/offline/OfflineRewardsNotificationController.h"
#include "presentation/kit/Buttons.h"
#include "presentation/popup/PopupScreen.h"

namespace quellmor {
namespace {

using ui::Node;
using Popup = OfflineRewardController;

constexpr float IconSize = 48;

// One row with an icon, a caption and an amount. The caption grows and so pushes the amount to the
// right end; the amount's label goes into the given handle.
Node Earning(std::string id, std::string icon, std::string captionKey, Handle<Label>& amount) {
    return ui::ListRow(ui::Row({.gap = Theme::Gap, .align = Align::Centre}, ui::Icon(std::move(icon), IconSize),
                               ui::Label(Text::Key(std::move(captionKey)), Theme::PaperLabel).Grow(),
                               ui::Label({}, Theme::PaperLabel.Aligned(Align::End)).Id("amount").Into(amount)))
        .Id(std::move(id));
}

// The button goes into the handle passed by reference, and its click calls the given method on the
// popup. The three claims can thus share one builder and differ in their arguments.
Node ClaimButton(std::string id, std::string icon, std::string key, Style style, Handle<Button>& button,
                 void (Popup::*claim)(), Popup& popup) {
    return ui::Button(std::move(id), ui::IconText(std::move(icon), Text::Key(std::move(key)), Theme::ButtonText),
                      style)
        .Grow()
        .Into(button)
        .OnClick(popup, claim);
}

}  // namespace

OfflineRewardController& AddOfflineRewardScreen(Object& parent) {
    Object& object = parent.AddChild("offline rewards");
    object.Add<OfflineRewardsNotificationController>();
    auto& popup = object.Add<OfflineRewardController>();
    // The count plays through this animator, so the handle has to be set before the popup can
    // open.
    popup.gameAnimator = object.Add<GameAnimator>();

    Node time = ui::Well(
        ui::Column({.gap = Theme::Gap, .padding = 6},
                   ui::Row({.gap = Theme::Gap, .align = Align::Centre}, ui::Icon("icons/hourglass", 36),
                           ui::Label({}, Theme::PaperLabel).Id("time").Grow().Into(popup.offlineTimeAmount)),
                   ui::Bar(ui::BarColor::Blue, 18, popup.offlineTimeFillAmount).Id("fill")));
    Node earnings = ui::Column({.gap = Theme::Gap}, Earning("gold", "icons/coin", "Offline.Gold", popup.goldAmount),
                               Earning("chests", "icons/chest", "Offline.Chests", popup.equipmentChestsAmount),
                               Earning("exp", "icons/experience", "Offline.Exp", popup.expAmount));
    // The slots of claimButtons carry meaning: the controller shows and hides them by index, with
    // 0 for the plain claim, 1 for the double and 2 for premium. A button put into another slot
    // would appear under the wrong condition.
    Node buttons = ui::Row({.gap = Theme::Gap},
                           ClaimButton("claim", "icons/check", "Offline.Claim", Style::Primary,
                                       popup.claimButtons[0], &Popup::Claim, popup),
                           ClaimButton("double", "icons/advert", "Offline.Double", Style::Price,
                                       popup.claimButtons[1], &Popup::DoubleClaim, popup),
                           ClaimButton("premium", "icons/premium", "Offline.Premium", Style::Price,
                                       popup.claimButtons[2], &Popup::ClaimPremium, popup));
    Node content = ui::Column({.gap = Theme::Padding},
                              ui::Label(Text::Key("Offline.Away"), Theme::PaperBody.Aligned(Align::Centre)),
                              std::move(time), std::move(earnings), std::move(buttons));
    object.Spawn(ui::Popup(popup, "offline", Text::Key("Offline.Title"), std::move(content)));
    return popup;
}

}  // namespace quellmor
