#pragma once

#include <string>
#include <vector>

#include "core/shop/CatalogItemCollection.h"
#include "core/state/OfferState.h"
#include "economy/offers/firsttopup/RealMoneyPurchase.h"

namespace quellmor {

/// The slots of the three-day purchase that are claimed and those that are earned but not claimed, in card order.
struct ThreeDayPurchaseContext {
    std::vector<ThreeDayPurchaseData> claimed;
    std::vector<ThreeDayPurchaseData> available;

    static ThreeDayPurchaseContext Of(const ThreeDayPurchase& threeDayPurchase) {
        ThreeDayPurchaseContext context;
        for (const ThreeDayPurchaseData& slot : threeDayPurchase.purchases) {
            if (slot.status == RewardStatus::Claimed) context.claimed.push_back(slot);
            if (slot.status == RewardStatus::Available) context.available.push_back(slot);
        }
        return context;
    }
};

/// A slot that nothing has filled yet: neither a purchase nor the credit of an early one.
inline bool IsEmptySlot(const ThreeDayPurchaseData& slot) {
    return slot.time <= 0 && slot.status == RewardStatus::None;
}

/// Pads the slots up to the number of cards, and credits the first card to a real-money purchase made before the
/// first top-up offer showed. The credited card has no purchase time, and it counts as filled: the event's first
/// purchase fills the next card, so a credited card pays once.
inline void PrepareSlots(ThreeDayPurchase& threeDayPurchase, std::size_t cards,
                         const std::vector<std::string>& earlyPurchases, const CatalogItemCollection& catalogue) {
    if (threeDayPurchase.purchases.size() < cards) threeDayPurchase.purchases.resize(cards);
    if (cards == 0) return;
    ThreeDayPurchaseData& first = threeDayPurchase.purchases.front();
    if (IsEmptySlot(first) && IsAnyRealMoneyItem(catalogue, earlyPurchases)) first.status = RewardStatus::Available;
}

}  // namespace quellmor
