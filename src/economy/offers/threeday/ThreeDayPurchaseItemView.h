#pragma once

#include <functional>
#include <vector>

#include "core/state/OfferState.h"
#include "platform/ui/controls/Control.h"
#include "presentation/text/LocalizedText.h"
#include "progression/views/InventoryItem.h"

namespace quellmor {

/// One day card of the three-day purchase: its day, its rewards, and a top-up, claim or claimed mark.
class ThreeDayPurchaseItemView final : public Component {
public:
    Handle<Object> extraRewardsContainer;
    /// Marks the card of the day.
    Handle<Object> todayView;
    /// Its one argument is the day's number.
    Handle<LocalizedText> dayView;
    /// One place for each class reward cell.
    std::vector<Handle<Object>> itemContainers;
    Handle<Button> claimButton;
    Handle<Button> topUpButton;
    Handle<Object> claimedView;
    /// Make a new cell in the place given.
    std::function<InventoryItem&(Object&)> inventoryItemSupplier;
    std::function<InventoryItemShortView&(Object&)> inventoryItemShortViewSupplier;

    const Items& Rewards() const { return _rewards; }
    const Items& ExtraRewards() const { return _extraRewards; }
    /// The card's place among the cards, which is that of its slot.
    std::size_t Index() const { return _index; }

    void UpdateView(const ThreeDayPurchaseData& purchaseData, Items rewards, Items extraRewards, bool today,
                    std::size_t index);
    /// After a claim, before the next drawing.
    void ShowClaimed() const;

private:
    Items _rewards;
    Items _extraRewards;
    std::size_t _index = 0;
    std::vector<Handle<InventoryItem>> _inventoryItems;
    std::vector<Handle<InventoryItemShortView>> _extraRewardItems;
};

}  // namespace quellmor
