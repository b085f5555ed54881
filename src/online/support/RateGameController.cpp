/*
 * Asks the player for a rating once the required stage is reached, and gives a reward for it. The
 * saved status leads from None through Available, set by Rate, to Claimed, set by ClaimReward, and
 * decides which button shows. After the claim the object is destroyed, either when the window
 * closes or at the next load.
 */
#include "online/support/RateGameController.h"

#include "core/events/EventHubs.h"
#include "core/events/GameEventsHandler.h"
#include "core/rules/OfflineGameService.h"
#include "online/settings/SettingsController.h"
#include "platform/device/Desktop.h"
#include "platform/engine/Engine.h"

namespace quellmor {
namespace {

/// Lets the last window's closing settle before this one rises.
constexpr double PauseAfterLastWindow = 0.5;

}  // namespace

void RateGameController::OnCreate() {
    PopupController::OnCreate();
    GameEventsHandler::Instance(*this).OnGameLoaded(*this, &RateGameController::OnGameLoaded);
}

RewardStatus RateGameController::Status() const {
    return _rules.gameState.rateGameState.status;
}

void RateGameController::OnGameLoaded() {
    if (Status() == RewardStatus::Claimed) {
        Owner().Destroy();
        return;
    }
    // A player who is already far enough gets the window on loading; otherwise each completed
    // stage is checked.
    if (_rules.gameState.stage < stageRequired)
        _stageListener =
            StageEventsListener::Instance(*this).onStageCompleted.Add(*this, &RateGameController::OnStageCompleted);
    else
        OnStageCompleted();
}

void RateGameController::OnStageCompleted() {
    if (_rules.gameState.stage < stageRequired) return;
    StageEventsListener::Instance(*this).onStageCompleted.Remove(_stageListener);
    if (PopupController::ActiveWindowsCount(GetScene()) <= 0) {
        Open();
        return;
    }
    // Ends an earlier wait, so that no two routines open the window.
    StopRoutine(_waitForFreeScreen);
    _waitForFreeScreen = StartRoutine(OpenWhenScreenIsFree());
}

Routine RateGameController::OpenWhenScreenIsFree() {
    while (PopupController::ActiveWindowsCount(GetScene()) > 0) co_await EndOfFrame;
    co_await RealSeconds(PauseAfterLastWindow);
    Open();
}

void RateGameController::Open() {
    // Made on first showing and not at load, so that a load draws nothing from the game's random sequence.
    if (!_rewardItem) {
        // Created once and kept, so the item shown in the views is the very one that ClaimReward
        // awards.
        _rewardItem =
            _rules.gameConfiguration.gameInventoryCollection.Create(reward.itemId, reward.itemCount, GetRandom());
        for (const Handle<InventoryItemShortView>& view : rewardViews) view->SetItem(_rewardItem);
    }
    UpdateButtons();
    PopupController::Open();
}

void RateGameController::UpdateButtons() const {
    // After the claim neither condition holds, and both buttons are hidden.
    claimButton->SetActive(Status() == RewardStatus::Available);
    rateButton->SetActive(Status() == RewardStatus::None);
}

void RateGameController::Rate() {
    // The store cannot tell whether a rating was left, so opening the page is taken as one.
    if (!storeUrl.empty()) GetEngine().services.desktop.OpenUrl(storeUrl);
    _rules.gameState.rateGameState.status = RewardStatus::Available;
    // Saved at once, so the reward can still be claimed after a restart.
    _rules.SaveGameState();
    UpdateButtons();
}

void RateGameController::ClaimReward() {
    // Keeps a second click from awarding the item again.
    if (Status() != RewardStatus::Available || !_rewardItem) return;
    // Set before Close, since Closed reads the status to decide whether the object goes.
    _rules.gameState.rateGameState.status = RewardStatus::Claimed;
    _rules.AwardItem(*_rewardItem, true);
    if (RewardsWindow* window = rewardsController.Get()) window->AwardItems({_rewardItem}, {});
    UpdateButtons();
    if (settingsController) settingsController->HideRateButton();
    Close();
}

void RateGameController::Closed() {
    PopupController::Closed();
    // A window closed without a claim stays and can be opened again.
    if (Status() == RewardStatus::Claimed) Owner().Destroy();
}

}  // namespace quellmor
