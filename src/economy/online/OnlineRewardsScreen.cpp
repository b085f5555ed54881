/*
 * Builds the small gift button of the online-time chain and ties its parts to an
 * OnlineRewardsController. The controller sits on the outer object and the visible part is a
 * screen spawned beneath it, so hiding the panel does not switch off the component that has to
 * show it again.
 */
#include "economy/online/OnlineRewardsScreen.h"

#include "presentation/kit/Buttons.h"

namespace quellmor {
namespace {

constexpr float GiftWidth = 76;
constexpr float IconSize = 40;

}  // namespace

OnlineRewardsController& AddOnlineRewardsScreen(Object& parent) {
    Object& object = parent.AddChild("online rewards");
    auto& chain = object.Add<OnlineRewardsController>();

    ui::Node icon = ui::Stack({}, ui::Icon("icons/gift", IconSize).Into(chain.rewardIconView),
                              ui::Label({}, Theme::SmallLabel.Aligned(Align::End))
                                  .Id("count")
                                  .At(Anchor::BottomRight, {2, -2})
                                  .Into(chain.rewardCountView))
                        .Size(IconSize);
    // The time and the ready text share the column; ShowReady shows one and hides the other.
    ui::Node look =
        ui::Column({.gap = 2, .padding = 4, .align = Align::Centre}, std::move(icon),
                   ui::Label({}, Theme::SmallLabel.Aligned(Align::Centre)).Id("time").Into(chain.onlineTimeView),
                   ui::Label(Text::Key("Online.Claim"), Theme::TinyLabel.Aligned(Align::Centre))
                       .Id("ready")
                       .Into(chain.readyView));
    ui::Node gift = ui::Pressable("online-gift", ui::Panel(std::move(look)).Width(GiftWidth))
                        .Into(chain.claimRewardButton)
                        .OnClick(chain, &OnlineRewardsController::ClaimReward);
    // Starts hidden, since there is no slot to show until the game has loaded and Offer activates
    // the panel.
    Object& screen =
        object.Spawn(ui::Screen(Theme::Order::Hud, std::move(gift).At(Anchor::TopRight, {-10, -362})).Hidden());
    chain.panel = screen;
    return chain;
}

}  // namespace quellmor
