#pragma once

#include <vector>

#include "battle/boss/BossSteps.h"
#include "battle/death/PlayerDeadController.h"
#include "battle/results/ResultSteps.h"
#include "battle/stage/StageController.h"

namespace quellmor {

class AudioController;
class PersonalBossController;

/// What the stage scripts point at in the scene.
struct StageScene {
    PlayerContext& heroSide;
    EnemyContext& waveSide;
    EnemyContext& bossSide;
    PlayerController& heroes;
    AttackController& attacks;
    LevelController& levels;
    StageController& stage;
    PlayerDeadController& death;
    PlayerRespawnController& respawn;
    WaveController& waves;
    BossIntroController& bossIntro;
    BossAppearAnimator& bossArrival;
    StageResultController& results;
    FollowCamera& camera;
    AudioController& audio;
    Object& field;
    Object& heroHome;
    std::vector<Handle<Object>> wavePoints;
    Object& bossSky;
    Object& bossPlace;
    std::vector<FighterTemplate> monsters;
    /// Met in turn, stage by stage.
    std::vector<FighterTemplate> bosses;
};

/// Gives the level controller its five stage scripts. The scene must outlive them.
void BindStageScripts(StageScene& scene);

/// The personal boss's fight in the battle's place: the field cleared, the boss dropped in, and the end of the
/// fight handed back to the boss's controller. The scene and the controller must outlive it.
ObjectTemplate PersonalBossStage(StageScene& scene, PersonalBossController& boss);

}  // namespace quellmor
