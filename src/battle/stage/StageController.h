#pragma once

#include <vector>

#include "battle/combat/HitResult.h"
#include "battle/stage/LevelController.h"
#include "core/state/GameState.h"
#include "platform/ui/Image.h"
#include "presentation/text/LocalizedText.h"
#include "presentation/tween/AnimationChain.h"

namespace quellmor {

/// The stage display over the battle: the stage's number and the bar of ordinary monsters killed in it. When
/// the bar is full the boss comes.
class StageController final : public Component {
public:
    Handle<LocalizedText> currentStage;
    /// Its fill shows the kills, 1 being full.
    Handle<Image> progressSlider;
    Handle<LevelController> levelController;
    Handle<GameAnimator> gameAnimator;
    /// The label's own colour, then its highlight.
    std::vector<Color> colors;

    static constexpr float BarStepSeconds = 0.25f;

    float GetStageMaxKills() const;
    void OnKillResult(const KillResult& killResult);
    void OnNextStageStarted(const Completion& onComplete);
    void ResetProgress(const Completion& onComplete);
    AnimationPtr PlayProgressAnimation(float progress, GameAnimation::Action callback);

    void OnCreate() override;

private:
    void OnGameLoaded();
    GameState& State() const;
    void ShowStage() const;

    std::shared_ptr<AnimationChain> _progressAnimationChain = std::make_shared<AnimationChain>();
    /// Whether the boss has come since the count was last emptied.
    bool _bossEntered = false;
};

}  // namespace quellmor
