#pragma once

#include "battle/spawning/TeamContexts.h"
#include "platform/ui/Canvas.h"
#include "platform/world/AnimationEventRelay.h"

namespace quellmor {

/// Spawns the boss, facing left, unless one already lives. Its health bar waits for the landing.
class SpawnBossStep final : public SequenceComponentStep {
public:
    Handle<AudioController> audioController;
    Handle<Object> spawnPoint;
    FighterTemplate* bossTemplate = nullptr;
    Handle<EnemyContext> enemyContext;
    Handle<Object> field;
    std::function<void(CharacterStats&)> statsProvider;

    AnimationPtr CreateStepAction(SequenceComponentContext& context) override;
};

/// The banner that warns of the boss; it goes when its clip says "Completed".
class BossIntroController final : public Component {
public:
    Handle<Canvas> canvas;
    Handle<Object> root;
    Handle<AnimationEventRelay> animationEvents;

    void EnableBossWarning(const Completion& onComplete);
    void DisableBossWarning();
    void OnAnimationEvent(std::string_view eventName);

private:
    Completion _onComplete;
};

/// Drops the boss from above onto its place, and takes it away through a portal when it has won.
class BossAppearAnimator final : public Component {
public:
    Handle<TeamContext> teamContext;
    /// Of the shadow, when the fall begins.
    Vec2 scale{0.3f, 0.3f};
    float duration = 0.9f;
    Handle<Object> spawnPoint;
    Handle<Object> startBattlePoint;
    Handle<GameAnimator> gameAnimator;
    Handle<Object> groundEffect;
    Handle<Object> disappearPortal;
    Handle<Object> disappearCharge;
    Handle<Object> disappearBuff;

    void PlayAppearAnimation(const Completion& onComplete);
    void PlayDisappearAnimation(const Completion& onComplete);

private:
    BaseCharacter& TheBoss() const;
};

}  // namespace quellmor
