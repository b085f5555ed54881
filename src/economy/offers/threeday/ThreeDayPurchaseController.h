#pragma once

#include <cstdint>

#include "core/shop/CatalogItemCollection.h"
#include "core/util/Binding.h"
#include "economy/offers/events/SpecialEventsController.h"
#include "economy/offers/threeday/ThreeDayPurchasePopup.h"
#include "presentation/rewards/RewardsWindow.h"

namespace quellmor {

class OfflineGameService;

/// Runs the three-day purchase: from startAtStage on, for eventDurationMillis, the first real-money purchase of
/// each UTC day fills the next day card, and the popup pays the filled cards. When every card is claimed the
/// event is over; when its time runs out, what was earned and not claimed is paid at the next launch.
class ThreeDayPurchaseController final : public Component {
public:
    explicit ThreeDayPurchaseController(OfflineGameService& rules) : _rules(rules) {}

    int startAtStage = 0;
    std::int64_t eventDurationMillis = 0;
    Handle<ThreeDayPurchasePopup> threeDayPurchasePopup;
    Handle<SpecialEventsController> specialEventsController;
    Binding<RewardsWindow> rewardsController;

    /// Whether the event was started and its end has passed.
    bool IsEnded(const ThreeDayPurchase& threeDayPurchase) const;
    void OnGameLoaded();
    void OnStageCompleted();
    void OnGameItemPurchased(const GameStoreItem& item, bool publishRewards);
    void EnableOfferView();

    void OnCreate() override;

private:
    std::size_t Cards() const { return threeDayPurchasePopup->dayPurchaseRewards.size(); }
    /// Pays every card that was earned and not claimed, in one showing.
    void AwardUnclaimed();

    OfflineGameService& _rules;
    ListenerId _stageListener = ListenerId::None;
};

}  // namespace quellmor
