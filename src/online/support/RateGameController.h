#pragma once

#include <string>
#include <vector>

#include "core/items/ItemTypes.h"
#include "core/state/RewardState.h"
#include "core/util/Binding.h"
#include "presentation/popup/PopupController.h"
#include "presentation/rewards/RewardsWindow.h"
#include "progression/views/InventoryItem.h"

namespace quellmor {

class OfflineGameService;
class SettingsController;

/// Asks the player, once they have played a while, to rate the game in its store, and thanks them with a gift that
/// can be claimed once. Once it is claimed the window is gone for good.
class RateGameController final : public PopupController {
public:
    explicit RateGameController(OfflineGameService& rules) : _rules(rules) {}

    Handle<SettingsController> settingsController;
    Binding<RewardsWindow> rewardsController;
    ItemCountEntry reward;
    int stageRequired = 0;
    /// The game's page in its store; without one, rating opens nothing.
    std::string storeUrl;
    std::vector<Handle<InventoryItemShortView>> rewardViews;
    Handle<Object> rateButton;
    Handle<Object> claimButton;

    void Open() override;
    void Rate();
    void ClaimReward();
    void UpdateButtons() const;
    void OnStageCompleted();
    void Closed() override;

    void OnCreate() override;

private:
    void OnGameLoaded();
    Routine OpenWhenScreenIsFree();
    RewardStatus Status() const;

    OfflineGameService& _rules;
    ItemPtr _rewardItem;
    ListenerId _stageListener = ListenerId::None;
    RoutineId _waitForFreeScreen = RoutineId::None;
};

}  // namespace quellmor
