#pragma once

#include "core/items/Item.h"
#include "core/state/RewardState.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/text/Label.h"

namespace quellmor {

/// One day of a list of daily rewards: what the day gives, and whether it is there to be claimed or has been.
class RewardItemComponent final : public Component {
public:
    ItemPtr item;
    /// The reward's picture, which the list chooses.
    Handle<Image> backgroundIcon;
    /// Draws the eye to the day that can be claimed now.
    Handle<Image> focusView;
    Handle<Button> claimButton;
    Handle<Image> claimedIcon;
    Handle<Label> dayView;
    Handle<Label> amountView;

    /// Shows the day's item with its count, then its status.
    void UpdateView(ItemPtr reward, RewardStatus status, int day);
    void UpdateView(RewardStatus status, int day);
};

namespace ui {

/// A RewardItemComponent with its look: the day over the reward's picture in a frame, the amount in the
/// corner, and the claim button under it. It starts as a day still to come.
Node RewardItem(std::string id, std::string picture, std::string frame = "ui/cell-common");

}  // namespace ui

}  // namespace quellmor
