/*
 * Draws one day card from its saved slot and keeps the rewards it was given, which a claim later
 * reads back and pays. Cells are made on first need and reused by later drawings.
 */
#include "economy/offers/threeday/ThreeDayPurchaseItemView.h"

#include <string>

#include "platform/engine/Object.h"

namespace quellmor {

void ThreeDayPurchaseItemView::UpdateView(const ThreeDayPurchaseData& purchaseData, Items rewards,
                                          Items extraRewards, bool today, std::size_t index) {
    _rewards = std::move(rewards);
    _extraRewards = std::move(extraRewards);
    _index = index;

    for (std::size_t place = 0; place < itemContainers.size(); ++place) {
        const bool used = place < _rewards.size();
        itemContainers[place]->SetActive(used);
        if (!used) continue;
        // Used places run from zero without gaps, so the cell at an index sits in the container of
        // that index.
        if (place >= _inventoryItems.size())
            _inventoryItems.emplace_back(inventoryItemSupplier(*itemContainers[place]));
        _inventoryItems[place]->SetItem(_rewards[place]);
    }
    dayView->SetArgs({std::to_string(index + 1)});
    for (std::size_t extra = 0; extra < _extraRewards.size(); ++extra) {
        if (extra >= _extraRewardItems.size())
            _extraRewardItems.emplace_back(inventoryItemShortViewSupplier(*extraRewardsContainer));
        _extraRewardItems[extra]->SetItem(_extraRewards[extra]);
        _extraRewardItems[extra]->Owner().SetActive(true);
    }
    // Extra cells share one container, so surplus ones are hidden one by one: after five extras, a
    // drawing with three hides cells 3 and 4.
    for (std::size_t extra = _extraRewards.size(); extra < _extraRewardItems.size(); ++extra)
        _extraRewardItems[extra]->Owner().SetActive(false);

    claimButton->Owner().SetActive(purchaseData.status == RewardStatus::Available);
    claimedView->SetActive(purchaseData.status == RewardStatus::Claimed);
    topUpButton->Owner().SetActive(purchaseData.status == RewardStatus::None);
    // Every unfilled card shows its top-up button, but only the card of the day lets it be
    // pressed.
    topUpButton->SetInteractable(today);
    todayView->SetActive(today);
}

void ThreeDayPurchaseItemView::ShowClaimed() const {
    topUpButton->Owner().SetActive(false);
    claimButton->Owner().SetActive(false);
    claimedView->SetActive(true);
}

}  // namespace quellmor
