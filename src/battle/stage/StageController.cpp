/*
 * Counts the ordinary monsters killed in a stage, shows the count as a bar, and calls in the boss
 * stage when the bar is full. The count changes at once, while the bar follows through a chain of
 * animations, so whether the boss comes is decided in the callback after a bar step. The kill
 * count and the boss flag are reset as a pair.
 */
#include "battle/stage/StageController.h"

#include <algorithm>

#include "battle/fighters/BaseCharacter.h"
#include "core/events/GameEventsHandler.h"
#include "core/rules/OfflineGameService.h"
#include "presentation/tween/PropertyTweens.h"

namespace quellmor {

void StageController::OnCreate() {
    gameAnimator->Play(_progressAnimationChain);
    GameEventsHandler::Instance(*this).OnGameLoaded(*this, &StageController::OnGameLoaded);
}

GameState& StageController::State() const {
    return OfflineGameService::Instance(*this).gameState;
}

void StageController::ShowStage() const {
    currentStage->SetArgs({TextArgument(State().stage)});
}

void StageController::OnGameLoaded() {
    ShowStage();
    progressSlider->fillAmount = static_cast<float>(State().stageKillsCount) / GetStageMaxKills();
}

// The goal grows with the stage up to a ceiling: with a base of 10 and a maximum of 50, stage 3
// needs 30 kills and stage 7 needs 50, not 70.
float StageController::GetStageMaxKills() const {
    const GameConfiguration& configuration = OfflineGameService::Instance(*this).gameConfiguration;
    return static_cast<float>(
        std::min(configuration.stageBaseKills * State().stage, configuration.stageBaseKillsMax));
}

void StageController::OnKillResult(const KillResult& killResult) {
    if (!killResult.defender || killResult.defender->stats.playerType != PlayerType::Mob) return;
    GameState& state = State();
    state.stageKillsCount += 1;
    const float most = GetStageMaxKills();
    const float progress = static_cast<float>(state.stageKillsCount) / most;
    _progressAnimationChain->AddAnimation(
        PlayProgressAnimation(progress, TiedTo(*this, [this, most] {
                                  // The count is read again here, since more kills or a reset may
                                  // have come after this step was queued.
                                  if (static_cast<float>(State().stageKillsCount) < most) return;
                                  // If the 10th and 11th of 10 kills are both queued, both
                                  // callbacks find the goal reached. The flag lets only the first
                                  // enable the boss stage, while each queues an emptying of the
                                  // bar.
                                  if (!std::exchange(_bossEntered, true)) levelController->EnableBossStage();
                                  _progressAnimationChain->AddAnimation(PlayProgressAnimation(0, {}));
                              })));
}

AnimationPtr StageController::PlayProgressAnimation(float progress, GameAnimation::Action callback) {
    auto start = std::make_shared<float>(0);
    const Handle<Image> bar = progressSlider;
    return GameAnimation::Sequence()
        ->Execute([bar, start] {
            // Read when the step begins, because earlier steps may still move the bar after this
            // one is built. From 0.2 towards 0.5, the halfway point is 0.35; a target of 1.1 is
            // held at 1.
            if (bar) *start = bar->fillAmount;
        })
        ->Lerp(
            0, 1,
            [bar, start, progress](float t) {
                if (bar) bar->fillAmount = std::clamp(*start + (progress - *start) * t, 0.0f, 1.0f);
            },
            BarStepSeconds)
        ->Execute(std::move(callback));
}

void StageController::OnNextStageStarted(const Completion& onComplete) {
    State().stageKillsCount = 0;
    _bossEntered = false;
    const Handle<Graphic> label = currentStage->TmpText();
    // The new number appears between the two colour changes, while the label is highlighted.
    gameAnimator->Play(GameAnimation::Sequence()
                           ->Color(label, colors.at(1), BarStepSeconds)
                           ->Execute(*this, &StageController::ShowStage)
                           ->Color(label, colors.at(0), BarStepSeconds)
                           ->Execute(onComplete));
}

// Here the count is emptied only after the bar has run down, so onComplete finds it at zero.
void StageController::ResetProgress(const Completion& onComplete) {
    _progressAnimationChain->AddAnimation(PlayProgressAnimation(0, TiedTo(*this, [this, onComplete] {
                                                                    State().stageKillsCount = 0;
                                                                    _bossEntered = false;
                                                                    onComplete();
                                                                })));
}

}  // namespace quellmor
