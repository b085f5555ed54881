#pragma once

#include <vector>

#include "battle/death/AdsController.h"
#include "battle/spawning/TeamContexts.h"
#include "battle/stage/LevelController.h"
#include "core/state/GameState.h"
#include "core/time/TimerSystem.h"
#include "core/util/Binding.h"
#include "platform/ui/controls/Control.h"
#include "presentation/notifications/RadialFillNotificationController.h"
#include "presentation/popup/PopupController.h"
#include "presentation/text/LocalizedText.h"

namespace quellmor {

/// The window that a fallen hero's player sees: continue at once for an advertisement or for gems, or wait
/// for the countdown. A player with premium time continues for free without it.
class PlayerDeadController final : public PopupController {
public:
    Binding<AdsController> adsController;
    Handle<LevelController> levelController;
    Handle<PlayerController> playerController;
    /// For an advertisement, then for gems.
    std::vector<Handle<Button>> continueButtons;
    Handle<LocalizedText> autoCloseTimeView;
    Handle<TimerEntity> timerEntity;

    void TryContinueStep(const Completion& onComplete) {
        Open(onComplete, &LevelController::EnableDefaultStageEnemyWin);
    }
    void TryContinueBossStep(const Completion& onComplete) {
        Open(onComplete, &LevelController::EnableDefaultStageBossWin);
    }
    void ContinueAds();
    void ContinueGems();
    void OnNextStageStarted(const Completion& onComplete) const;
    void UpdateAutoCloseView(float timeLeft);

    void Close() override;
    void Closed() override;
    void OnCreate() override;

private:
    void Open(const Completion& onComplete, void (LevelController::*restart)());
    void Continue();
    void ShowTimeLeft(float timeLeft) const;
    GameState& State() const;

    Completion _onComplete;
    void (LevelController::*_restartStageAction)() = nullptr;
    bool _watching = false;
};

/// The countdown after which a fallen hero comes back.
class PlayerRespawnController final : public RadialFillNotificationController {
public:
    Event<> onRespawnTimeEnded;

    void Respawn();
};

/// The countdown between two waves.
class WaveController final : public RadialFillNotificationController {
public:
    Event<> onWaveRestartTimeEnded;

    void StartWaveTimer();
};

/// Keeps a living hero; brings a fallen or missing one back after the respawn countdown.
class SpawnCharacterStep final : public CompletableStep {
public:
    Handle<PlayerContext> playerContext;
    Handle<PlayerRespawnController> respawnController;
    Handle<PlayerController> playerController;
    Handle<PlayerRespawnController> playerRespawnController;

    AnimationPtr CreateStepAction(SequenceComponentContext& context) override;

private:
    void Reach();
    void OnRespawned();

    bool _subscribed = false;
    bool _waiting = false;
};

/// The pause between waves.
class RestartWaveStep final : public CompletableStep {
public:
    Handle<WaveController> waveController;

    AnimationPtr CreateStepAction(SequenceComponentContext& context) override;

private:
    bool _subscribed = false;
};

}  // namespace quellmor
