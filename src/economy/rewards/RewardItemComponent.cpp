/*
 * Builds one day's cell of a daily reward list and keeps its look in step with its status.
 * RewardItem lays out the nodes, and its closing step finds them by name and stores them in the
 * component's handles, so UpdateView can run only after that wiring. The UpdateView that takes an
 * item sets the amount and leaves the rest to the other one.
 */
#include "economy/rewards/RewardItemComponent.h"

#include "core/text/TextFormat.h"
#include "presentation/kit/Buttons.h"

namespace quellmor {

void RewardItemComponent::UpdateView(ItemPtr reward, RewardStatus status, int day) {
    item = std::move(reward);
    // The count comes from the member because reward has been moved from; a day without an item
    // shows 0.
    amountView->SetText(FormatText("{0}", {item ? item->count : 0}));
    UpdateView(status, day);
}

void RewardItemComponent::UpdateView(RewardStatus status, int day) {
    claimedIcon->SetEnabled(status == RewardStatus::Claimed);
    const bool available = status == RewardStatus::Available;
    claimButton->SetInteractable(available);
    focusView->SetEnabled(available);
    dayView->SetText(FormatText("{0}", {day}));
}

namespace {

constexpr float CellSize = 84;
// 84 * 1.2 gives 100.8, so the centred focus picture reaches 8.4 past the cell on each side.
constexpr float FocusSize = CellSize * 1.2f;
constexpr float PictureSize = 60;
constexpr float ClaimedSize = 44;

}  // namespace

ui::Node ui::RewardItem(std::string id, std::string picture, std::string frame) {
    Node day = Row({.gap = 4, .justify = Align::Centre}, Label(Text::Key("Rewards.Day"), Theme::SmallLabel),
                   Label({}, Theme::SmallLabel).Id("day").Name("day"));
    Node cell = Stack({}, Icon("ui/cell-selected", FocusSize).Name("focus").At(Anchor::Centre),
                      Icon(std::move(picture), PictureSize).Name("picture").At(Anchor::Centre),
                      Label({}, Theme::SmallLabel).Id("amount").Name("amount").At(Anchor::BottomRight, {-6, 3}),
                      Icon("icons/check", ClaimedSize).Name("claimed").At(Anchor::Centre))
                    .Size(CellSize)
                    .Background(std::move(frame));
    Node claim = Button("claim", Text::Key("Rewards.Claim"), Style::Primary).Width(CellSize + 16);
    return Column({.gap = 6, .align = Align::Centre}, std::move(day), std::move(cell), std::move(claim))
        .Id(std::move(id))
        .Do([](Object& object) {
            auto& reward = object.Add<RewardItemComponent>();
            // These names must match the ones given in the tree above. The button is found by
            // type, which works because the row holds just one.
            reward.backgroundIcon = object.Find("picture")->Require<Image>();
            reward.focusView = object.Find("focus")->Require<Image>();
            reward.claimedIcon = object.Find("claimed")->Require<Image>();
            reward.dayView = object.Find("day")->Require<quellmor::Label>();
            reward.amountView = object.Find("amount")->Require<quellmor::Label>();
            reward.claimButton = *object.GetInChildren<quellmor::Button>();
            // No item is known yet, so only the status half runs and the amount label is left
            // alone.
            reward.UpdateView(RewardStatus::None, 1);
        });
}

}  // namespace quellmor
