/*
 * Builds the bonus box's window on a new child object and returns the controller that runs it.
 * Each entry of the prize table becomes a GemsRewardItem on its own object under "prizes", and the
 * controller keeps a handle to it for the draw. The window is then described as a node tree whose
 * Into calls tie the note and the button to the controller's handles, and a press of the button
 * goes to UseBox.
 */
#include "economy/online/BonusBoxScreen.h"

#include "presentation/kit/Buttons.h"
#include "presentation/popup/PopupScreen.h"

namespace quellmor {
namespace {

using ui::Node;

struct Prize {
    std::int64_t gems;
    Quality quality;
    // Counts relative to the sum of the table, which is 100 here, so 50 means half of the draws
    // and 5 means one in twenty. Changing one weight shifts the share of the others.
    int weight;
};

/// Small prizes are common and the large one is rare.
constexpr Prize Prizes[] = {
    {10, Quality::Common, 50},
    {25, Quality::Rare, 30},
    {50, Quality::Epic, 15},
    {100, Quality::Legendary, 5},
};

}  // namespace

BonusBoxController& AddBonusBoxScreen(Object& parent, RewardsController& rewards) {
    Object& object = parent.AddChild("bonus box");
    auto& popup = object.Add<BonusBoxController>();
    Object& prizes = object.AddChild("prizes");
    for (const Prize& prize : Prizes) {
        auto& item = prizes.AddChild().Add<GemsRewardItem>();
        item.amount = prize.gems;
        item.quality = prize.quality;
        item.weight = prize.weight;
        item.rewardsController = rewards;
        popup.rewardItems.emplace_back(item);
    }

    Node content =
        ui::Column({.gap = Theme::Padding, .align = Align::Centre}, ui::Icon("items/BonusBox", 128),
                   ui::Label(Text::Key("BonusBox.Text"), Theme::PaperBody.Aligned(Align::Centre)),
                   ui::Label(Text::Key("BonusBox.NoAds"), Theme::PaperBody.Aligned(Align::Centre))
                       .Id("unavailable")
                       .Into(popup.unavailableNote),
                   ui::Button("open", ui::IconText("icons/advert", Text::Key("BonusBox.Open"), Theme::ButtonText),
                              Style::Price)
                       .Width(240)
                       .Into(popup.useButton)
                       .OnClick(popup, &BonusBoxController::UseBox));
    object.Spawn(ui::Popup(popup, "bonus-box", Text::Key("Items.BonusBox.Name"), std::move(content)));
    return popup;
}

}  // namespace quellmor
