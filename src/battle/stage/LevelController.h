#pragma once

#include "battle/stage/SequenceComponent.h"
#include "platform/base/Reflect.h"

namespace quellmor {

QUELLMOR_ENUM(StageType, DefaultStage, BossStage, PersonalBossStage);

/// Decides which stage script runs, and moves the player on to the next stage.
class LevelController final : public Component {
public:
    ObjectTemplate bossStageTemplate;
    ObjectTemplate defaultStageTemplate;
    ObjectTemplate defaultStageEnemyWinTemplate;
    ObjectTemplate bossStageWinTemplate;
    /// Bound once the personal boss is there.
    ObjectTemplate personalBossTemplate;
    /// Where the scripts are made.
    Handle<Object> stageParent;
    /// Only for a stage of the kind DefaultStage.
    Event<> onStageStarted;

    StageType runningStageType = StageType::DefaultStage;
    Handle<SequenceComponent> runningSequence;

    void EnableDefaultStage() { Enable(defaultStageTemplate, StageType::DefaultStage); }
    void EnableBossStage() { Enable(bossStageTemplate, StageType::BossStage); }
    void EnableDefaultStageEnemyWin() { Enable(defaultStageEnemyWinTemplate, StageType::DefaultStage); }
    void EnableDefaultStageBossWin() { Enable(bossStageWinTemplate, StageType::BossStage); }
    void EnablePersonalBossStage() { Enable(personalBossTemplate, StageType::PersonalBossStage); }
    void IncrementLevel();
    /// Leaves the battle without a script until a stage is enabled again.
    void DestroyCurrentStage() const;

    void OnCreate() override;

private:
    void Enable(const ObjectTemplate& stage, StageType type);
};

}  // namespace quellmor
