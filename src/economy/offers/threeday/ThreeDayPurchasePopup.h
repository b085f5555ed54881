#pragma once

#include <vector>

#include "core/util/Binding.h"
#include "economy/offers/events/SpecialEventsController.h"
#include "economy/offers/threeday/ThreeDayPurchaseItemView.h"
#include "presentation/popup/PopupController.h"
#include "presentation/rewards/RewardsWindow.h"

namespace quellmor {

class OfflineGameService;
class ShopController;

/// The window of the three-day purchase: one card a day with its rewards, the card of the day marked, and the
/// time that the event has left.
class ThreeDayPurchasePopup final : public PopupController {
public:
    explicit ThreeDayPurchasePopup(OfflineGameService& rules) : _rules(rules) {}

    Handle<ShopController> shopController;
    Handle<SpecialEventsController> specialEventsController;
    Binding<RewardsWindow> rewardsController;
    ObjectTemplate inventoryItemTemplate;
    ObjectTemplate inventoryItemShortViewTemplate;
    /// Its one argument is the time left.
    Handle<LocalizedText> greetingView;
    /// The cards in day order; there is one for each day.
    std::vector<Handle<ThreeDayPurchaseItemView>> dayPurchaseRewards;

    void Open() override;
    void Close() override;
    void UpdateView();
    void UpdateEventEndTime();
    void OnClaimReward(ThreeDayPurchaseItemView& card);
    void OpenShop();

    Items MapClassRewards(const ThreeDayTopUpReward& reward);
    Items MapExtraRewards(const ThreeDayTopUpReward& reward);

private:
    InventoryItem& CreateInventoryItem(Object& place);
    InventoryItemShortView& CreateInventoryItemShort(Object& place);

    OfflineGameService& _rules;
};

}  // namespace quellmor
