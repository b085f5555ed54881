/*
 * Runs the level-up banner from the header's event to its closing clip. A level-up sets the
 * animator to 0, fills in the texts and starts the countdown. The end of the countdown, or a
 * direct call to PlayDisableAnimation, sets the animator to 1, and the canvas is hidden and the
 * completion callback run when the "Disabled" event arrives.
 */
#include "progression/level/LevelUpController.h"

#include "core/rules/OfflineGameService.h"
#include "core/time/TimeText.h"
#include "platform/base/Numbers.h"
#include "progression/level/UserInfoController.h"
#include "progression/views/StatList.h"

namespace quellmor {
namespace {

constexpr std::string_view State = "state";

}  // namespace

void LevelUpController::OnCreate() {
    animationEvents->onEvent.Add(*this, &LevelUpController::OnAnimationEvent);
    StartListenLevelUpEvent();
}

void LevelUpController::StartListenLevelUpEvent() {
    StartListenLevelUpEvent([this] { OnLevelUpEvent(); });
}

void LevelUpController::StartListenLevelUpEvent(std::function<void()> action) {
    Event<>& levelUp = userInfoController->onLevelUpDynamic;
    // Removing the old subscription first makes a repeated call replace the action instead of
    // adding a second one.
    levelUp.Remove(*this);
    levelUp.Add(*this, std::move(action));
}

void LevelUpController::PlayLevelUp(std::function<void()> onComplete) {
    // A level gained while the banner shows must end the running countdown, or that one would
    // close the new showing early.
    StopRoutine(_autoCloseTimer);
    _onComplete = std::move(onComplete);
    Enable(true);
    animator->SetInt(State, 0);
    UpdateView();
    _autoCloseTimer = StartRoutine(CountDown());
}

void LevelUpController::UpdateView() {
    const OfflineGameService& rules = OfflineGameService::Instance(*this);
    levelView->SetText(FormatText("{0}", {rules.gameState.playerLevel}));
    statList->SetStats(rules.gameConfiguration.FindClassStats(rules.gameState.playerClass).deltaStats);
}

void LevelUpController::Enable(bool enable) {
    canvas->SetEnabled(enable);
    animator->Owner().SetActive(enable);
}

Routine LevelUpController::CountDown() {
    float timeLeft = OfflineGameService::Instance(*this).gameConfiguration.autoCloseTimeOnLevelUpSec;
    const auto show = [this](float seconds) {
        continueView->SetArgs({Utils::FormatTime(RoundToInt<std::int64_t>(seconds * 1000), "ss")});
    };
    while (true) {
        // From 3 it shows 3, 2, 1 and 0, with three waits between them, and closes as soon as 0 is
        // shown.
        show(timeLeft);
        if (timeLeft <= 0) break;
        timeLeft -= 1;
        co_await RealSeconds(1);
    }
    // Cleared first because PlayDisableAnimation would otherwise stop the very routine that is
    // calling it.
    _autoCloseTimer = RoutineId::None;
    PlayDisableAnimation();
}

void LevelUpController::PlayDisableAnimation() {
    StopRoutine(_autoCloseTimer);
    _autoCloseTimer = RoutineId::None;
    animator->SetInt(State, 1);
}

void LevelUpController::OnAnimationEvent(std::string_view eventName) {
    if (eventName != "Disabled") return;
    Enable(false);
    // The callback is moved out before it runs, so it can call PlayLevelUp with a new one, and a
    // repeated event does not run it twice.
    if (auto done = std::exchange(_onComplete, {})) done();
}

}  // namespace quellmor
