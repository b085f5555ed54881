/*
 * Spends a saved bank of milliseconds on a faster engine time scale. AddGameplaySpeedup fills the
 * bank, and TryEnableGameplaySpeedup stamps the current time and listens to the game's clock. Each
 * clock step then reaches OnTimeChanged, which takes off the time passed since the stamp and stops
 * listening once the bank is empty. _clockListener tells whether draining is on.
 */
#include "economy/speedup/GameplaySpeedupController.h"

#include "core/events/GameEventsHandler.h"
#include "core/rules/OfflineGameService.h"
#include "core/time/GameTimeController.h"
#include "core/time/TimeText.h"
#include "platform/base/Numbers.h"
#include "platform/engine/Engine.h"

namespace quellmor {

void GameplaySpeedupController::OnCreate() {
    // The scale belongs to the engine, not to this component, so it is set whatever it was before.
    SetTimeScale(DefaultScaleTime);
    GameEventsHandler::Instance(*this).OnGameLoaded(*this, &GameplaySpeedupController::OnGameLoaded);
}

void GameplaySpeedupController::TryEnableGameplaySpeedup() {
    SpeedupState& bank = gameState.speedupState;
    if (bank.totalTime > 0) {
        // A fresh stamp keeps the time before this call, such as hours with the game closed, from
        // being charged to the bank.
        bank.lastUpdateTime = Now();
        // A second listener would overwrite the id of the first, which StopDraining could then no
        // longer remove.
        if (_clockListener == ListenerId::None)
            _clockListener = GameTimeController::Instance(*this).onTimeChanged.Add(
                *this, &GameplaySpeedupController::OnTimeChanged);
    } else {
        bank.totalTime = 0;
    }
    UpdateView(bank.totalTime);
}

void GameplaySpeedupController::OnTimeChanged() {
    SpeedupState& bank = gameState.speedupState;
    const std::int64_t now = Now();
    // With 5000 in the bank and 1200 passed since the stamp, 3800 stay.
    bank.totalTime = SaturatingSubtract(bank.totalTime, SaturatingSubtract(now, bank.lastUpdateTime));
    bank.lastUpdateTime = now;
    OfflineGameService::Instance(*this).SaveGameState();
    SetTimeScale(ScaleTime);
    // The last step may overshoot: 300 left and 1000 passed gives -700, which is cut to zero.
    if (bank.totalTime <= 0) {
        bank.totalTime = 0;
        SetTimeScale(DefaultScaleTime);
        StopDraining();
    }
    UpdateView(bank.totalTime);
}

// The bank is left as it is, so enabling again goes on with the rest.
void GameplaySpeedupController::Suspend() {
    SetTimeScale(DefaultScaleTime);
    StopDraining();
}

void GameplaySpeedupController::AddGameplaySpeedup(std::int64_t timeMillis) {
    StopDraining();
    SpeedupState& bank = gameState.speedupState;
    // A bank below zero counts as empty, so the new time is added in full.
    bank.totalTime = SaturatingAdd(std::max<std::int64_t>(bank.totalTime, 0), timeMillis);
    OfflineGameService::Instance(*this).SaveGameState();
    TryEnableGameplaySpeedup();
}

// False means that the item adds no time and that nothing was changed.
bool GameplaySpeedupController::TryHandleItemUsed(const Item& item) {
    const std::int64_t time = SpeedupTime(item);
    if (time <= 0) return false;
    AddGameplaySpeedup(time);
    return true;
}

void GameplaySpeedupController::UpdateView(std::int64_t bankMillis) const {
    if (Object* view = speedupView.Get()) view->SetActive(bankMillis > 0);
    if (Label* text = speedupTimeView.Get()) text->SetText(Utils::FormatDays(bankMillis));
}

std::int64_t GameplaySpeedupController::SpeedupTime(const Item& item) const {
    std::int64_t sum = 0;
    for (const SpeedupItem& entry : gameConfiguration.speedupConfiguration.items) {
        if (entry.id == item.id) sum = SaturatingAdd(sum, entry.time);
    }
    return sum;
}

void GameplaySpeedupController::SetTimeScale(float scale) const {
    GetEngine().time.scale = scale;
}

void GameplaySpeedupController::StopDraining() {
    if (auto* clock = GetScene().Find<GameTimeController>()) clock->onTimeChanged.Remove(_clockListener);
    // Cleared even when no clock is found, so that the next enabling can listen again.
    _clockListener = ListenerId::None;
}

}  // namespace quellmor
