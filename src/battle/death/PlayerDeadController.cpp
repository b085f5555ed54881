/*
 * Brings a player back into the stage after the hero's death, and runs the countdowns that the
 * stage steps wait on. Open either continues at once for premium or shows the window with its
 * timer. A finished advertisement or paid gems go through Continue to Close, while a countdown
 * that runs out goes straight to Close, without the restart. Closed then runs the stored
 * completion. _watching marks the time in which an advertisement holds the timer off. The steps at
 * the end start a countdown controller and complete on the event it raises.
 */
#include "battle/death/PlayerDeadController.h"

#include <cmath>

#include "core/rules/OfflineGameService.h"
#include "core/time/TimeText.h"

namespace quellmor {

GameState& PlayerDeadController::State() const {
    return OfflineGameService::Instance(*this).gameState;
}

void PlayerDeadController::OnCreate() {
    timerEntity->mode = TimerEntity::Mode::Decrement;
    timerEntity->onValueChanged.Add(*this, &PlayerDeadController::UpdateAutoCloseView);
}

// The caller passes the LevelController method that restarts its kind of stage. It is kept until
// Continue calls it, so ordinary and boss stages share one window.
void PlayerDeadController::Open(const Completion& onComplete, void (LevelController::*restart)()) {
    OfflineGameService& rules = OfflineGameService::Instance(*this);
    if (rules.gameState.HasActivePremium(Now())) {
        playerController->SpawnCharacter();
        (*levelController.*restart)();
        if (onComplete) onComplete();
        return;
    }
    _onComplete = onComplete;
    // With a limit of 2, the advertisement is offered at counts 0 and 1 and gone at 2. A price of
    // 50 can be paid with exactly 50 gems.
    const GameConfiguration& configuration = rules.gameConfiguration;
    // Without an advertisement service there is nothing to watch, so the offer is not made.
    continueButtons.at(0)->Owner().SetActive(adsController.Get() &&
                                             State().stageRespawnAdsCount < configuration.stageRespawnMaxAdsCount);
    continueButtons.at(1)->SetInteractable(State().balanceGems >= configuration.gemsRespawnPrice);
    timerEntity->SetValue(configuration.autoCloseTimeOnDeathSec);
    TimerSystem::Instance(*this).Add(*timerEntity);
    ShowTimeLeft(configuration.autoCloseTimeOnDeathSec);
    _restartStageAction = restart;
    PopupController::Open();
}

void PlayerDeadController::UpdateAutoCloseView(float timeLeft) {
    if (!IsOpen()) return;
    if (timeLeft <= 0) return Close();
    ShowTimeLeft(timeLeft);
}

void PlayerDeadController::ShowTimeLeft(float timeLeft) const {
    // Rounded rather than cut off: 9.9996 seconds becomes 10000 ms, where a bare cast would give
    // 9999 and could show a second too few.
    const auto millis = static_cast<std::int64_t>(std::nearbyint(timeLeft * 1000));
    autoCloseTimeView->SetArgs({Utils::FormatTime(millis, "ss")});
}

// The countdown waits while an advertisement plays, so the window cannot close under it.
void PlayerDeadController::ContinueAds() {
    AdsController* ads = adsController.Get();
    if (!ads || _watching) return;
    // Set before the request, so that a callback run inside LoadAd already finds it. Until it is
    // cleared, both buttons do nothing.
    _watching = true;
    TimerSystem::Instance(*this).Remove(*timerEntity);
    const bool accepted = ads->LoadAd({.adSource = "Respawn",
                                       .onComplete = TiedTo(*this,
                                                            [this] {
                                                                if (!IsOpen()) return;
                                                                // Counted on completion, so an advertisement broken
                                                                // off early does not use up one of the stage's
                                                                // offers.
                                                                State().stageRespawnAdsCount += 1;
                                                                Continue();
                                                            }),
                                       .onFinished = TiedTo(*this, [this] {
                                           _watching = false;
                                           // If the reward has already closed the window, the
                                           // timer stays off. If this callback comes first, Close
                                           // takes the timer out again.
                                           if (IsOpen()) TimerSystem::Instance(*this).Add(*timerEntity);
                                       })});
    if (accepted) return;
    // A refused request runs no callback, so the flag and the countdown are restored here.
    // Otherwise the window would stay open with dead buttons and no timer.
    _watching = false;
    TimerSystem::Instance(*this).Add(*timerEntity);
}

void PlayerDeadController::ContinueGems() {
    if (_watching) return;
    const GameConfiguration& configuration = OfflineGameService::Instance(*this).gameConfiguration;
    if (!OfflineGameService::Instance(*this).TryConsumeGems(configuration.gemsRespawnPrice, true)) return;
    Continue();
}

void PlayerDeadController::Continue() {
    playerController->SpawnCharacter();
    (*levelController.*_restartStageAction)();
    Close();
}

void PlayerDeadController::OnNextStageStarted(const Completion& onComplete) const {
    // The advertisement limit counts per stage, so it starts again from zero here.
    State().stageRespawnAdsCount = 0;
    if (onComplete) onComplete();
}

void PlayerDeadController::Close() {
    TimerSystem::Instance(*this).Remove(*timerEntity);
    PopupController::Close();
}

void PlayerDeadController::Closed() {
    // The field is emptied before the call, so a completion that opens the window again can store
    // a new one without losing it.
    if (const Completion done = std::exchange(_onComplete, {})) done();
}

void PlayerRespawnController::Respawn() {
    const float time = OfflineGameService::Instance(*this).gameConfiguration.characterRespawnTime;
    TryEnable(TiedTo(*this, [this] { onRespawnTimeEnded.Raise(); }), time);
}

void WaveController::StartWaveTimer() {
    const float time = OfflineGameService::Instance(*this).gameConfiguration.waveRestartInterval;
    TryEnable(TiedTo(*this, [this] { onWaveRestartTimeEnded.Raise(); }), time);
}

AnimationPtr SpawnCharacterStep::CreateStepAction(SequenceComponentContext&) {
    // One subscription for the life of the step, however often its script is built.
    if (!std::exchange(_subscribed, true))
        playerRespawnController->onRespawnTimeEnded.Add(*this, &SpawnCharacterStep::OnRespawned);
    return Completable(TiedTo(*this, &SpawnCharacterStep::Reach));
}

// A living hero completes the step at once. Otherwise the step stays open until OnRespawned, which
// hears playerRespawnController while the countdown starts on respawnController, so both handles
// must lead to the same controller.
void SpawnCharacterStep::Reach() {
    PlayerAI* hero = playerContext->playerAI.Get();
    if (!hero) {
        if (auto* found = GetScene().Find<PlayerAI>(); found && found->Owner().ActiveInScene()) {
            playerContext->playerAI = *found;
            hero = found;
        }
    }
    if (OfflineGameService::IsAlive(hero)) {
        hero->SetState(CharacterState::Idle);
        return Completer()();
    }
    _waiting = true;
    respawnController->Respawn();
}

// Only the step that started the countdown brings the hero back, so that a stage with several such steps still
// makes one hero.
void SpawnCharacterStep::OnRespawned() {
    if (!std::exchange(_waiting, false)) return;
    playerController->SpawnCharacter();
    Completer()();
}

AnimationPtr RestartWaveStep::CreateStepAction(SequenceComponentContext&) {
    if (!std::exchange(_subscribed, true))
        waveController->onWaveRestartTimeEnded.Add(*this, [this] { Completer()(); });
    return Completable(TiedTo(*this, [this] { waveController->StartWaveTimer(); }));
}

}  // namespace quellmor
