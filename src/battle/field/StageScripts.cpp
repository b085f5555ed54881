/*
 * Assembles the stages out of step components that run as sequences. Script appends steps to an
 * object, and the builders share pieces for respawning, walking home and fighting. Each fight ends
 * by choosing between a won and a lost branch, child sequences that were built inactive. Waves
 * repeat by switching their own sequence off and on, while the boss scripts end with a call to the
 * level or personal boss controller. The steps hold the scene by reference and run after the
 * builder has returned.
 */
#include "battle/field/StageScripts.h"

#include "battle/personalboss/PersonalBossController.h"
#include "core/rules/OfflineGameService.h"
#include "presentation/audio/AudioController.h"

namespace quellmor {
namespace {

// The winner is stored under this key, and the two values below are compared with it. Fight uses
// the same constants for writing and for choosing, which keeps both sides matched.
constexpr const char* Winner = "winner";
constexpr const char* HeroWon = "Player";
constexpr const char* EnemyWon = "Enemy";

/// Builds the steps of one script in order.
class Script {
public:
    // The sequence component belongs to the object. A Script holds only references, so it can go
    // out of scope once the steps are added.
    explicit Script(Object& object) : _object(object), _sequence(object.Add<SequenceComponent>()) {}

    // The step is listed at once and its fields are filled in through the returned reference, so
    // the order of Add calls alone decides the order of steps.
    template <class Step>
    Step& Add() {
        auto& step = _object.Add<Step>();
        _sequence.steps.emplace_back(step);
        return step;
    }

    void Do(std::function<void()> action) { Add<ExecuteActionStep>().action = std::move(action); }
    void Await(CompletableAction action) { Add<CompletableActionStep>().action = std::move(action); }
    // Only queues the switch: the other sequence is turned on or off when this step runs, not
    // while the script is being built.
    void Enable(SequenceComponent& script, bool on) {
        auto& step = Add<EnableSequenceStep>();
        step.sequenceComponent = script;
        step.enable = on;
    }
    /// A sub-script, which waits inactive until a step turns it on.
    Script Branch(const char* name) {
        Object& branch = _object.AddChild(name);
        branch.SetActive(false);
        return Script(branch);
    }
    SequenceComponent& Sequence() const { return _sequence; }

private:
    Object& _object;
    SequenceComponent& _sequence;
};

// Turns a member function that takes a Completion into an action for Await. The owner is captured
// by reference and the action is tied to it through TiedTo.
template <class Owner, class Operation>
CompletableAction Calls(Owner& owner, Operation operation) {
    return TiedTo(owner, [&owner, operation](Completion done) { std::invoke(operation, owner, done); });
}

void Respawn(Script& script, StageScene& scene) {
    auto& step = script.Add<SpawnCharacterStep>();
    step.playerContext = scene.heroSide;
    step.playerController = scene.heroes;
    step.respawnController = step.playerRespawnController = scene.respawn;
}

// Must be the last thing added to the script that fights, as what follows a fight belongs in the
// branches. If the hero's side wins, "winner" becomes "Player" and the executor picks the won
// sequence; "Enemy" picks the lost one.
void Fight(Script& script, StageScene& scene, EnemyContext& enemies, SequenceComponent& won,
           SequenceComponent& lost) {
    auto& camera = script.Add<RetargetCamera>();
    camera.teamContexts = {scene.heroSide, enemies};
    camera.cameraTargetGroup = scene.camera;
    auto& wait = script.Add<WaitForWinnerStep>();
    wait.teamEntries = {{Winner, HeroWon, scene.heroSide}, {Winner, EnemyWon, enemies}};
    auto& branch = script.Add<ConditionSequenceExecutor>();
    branch.criterias = {{Winner, HeroWon, won}, {Winner, EnemyWon, lost}};
}

void WalkHome(Script& script, StageScene& scene, float duration) {
    auto& walk = script.Add<RunToPoint>();
    walk.teamContext = scene.heroSide;
    walk.point = scene.heroHome;
    walk.duration = duration;
}

/// Waves one after another for as long as the stage lasts: the kill bar calls the boss.
void Waves(Script& stage, StageScene& scene) {
    Script wave = stage.Branch("wave");
    Script won = stage.Branch("wave won");
    Script lost = stage.Branch("wave lost");

    // On a repeat, the branch that restarted the wave is still on, since no other step turns it
    // off. Both are switched off here so that the coming result can switch one on again.
    wave.Enable(won.Sequence(), false);
    wave.Enable(lost.Sequence(), false);
    auto& spawn = wave.Add<SpawnEnemiesStep>();
    spawn.audioController = scene.audio;
    spawn.spawnPoints = scene.wavePoints;
    spawn.enemyWeights = &scene.monsters;
    spawn.enemyContext = scene.waveSide;
    spawn.field = scene.field;
    OfflineGameService& rules = OfflineGameService::Instance(scene.field.GetScene());
    spawn.statsProvider = [&rules](CharacterStats& stats) { rules.ApplyMonsterStats(stats); };
    // Comes after the spawn step, so that the new monsters are on the field when the two sides are
    // set on each other.
    wave.Do([&scene] {
        scene.audio.PlayOneShot("MonsterSpawn");
        scene.attacks.PlayerAttackMonsters();
        scene.attacks.MonstersAttackPlayer();
    });
    Fight(wave, scene, scene.waveSide, won.Sequence(), lost.Sequence());

    WalkHome(won, scene, 0.6f);
    won.Add<RestartWaveStep>().waveController = scene.waves;
    // The wave is still on at this point, so enabling it alone would change nothing. Off and then
    // on starts it from its first step.
    won.Enable(wave.Sequence(), false);
    won.Enable(wave.Sequence(), true);

    lost.Do([&scene] { scene.results.EnableStageLost(); });
    // The two awaits hold the script until the reset and the continue step report completion. Only
    // then are the remaining monsters removed, the hero respawned and the wave restarted.
    lost.Await(Calls(scene.stage, &StageController::ResetProgress));
    lost.Await(Calls(scene.death, &PlayerDeadController::TryContinueStep));
    lost.Do([&scene] { scene.waveSide.DestroyMembers(); });
    Respawn(lost, scene);
    lost.Enable(wave.Sequence(), false);
    lost.Enable(wave.Sequence(), true);

    // Branches start inactive, so this last step of the stage is what sets the first wave going.
    stage.Enable(wave.Sequence(), true);
}

// A fresh stage first waits for the stage and death controllers to handle the start of a new
// stage. The other variant skips both waits and goes straight to the respawn.
ObjectTemplate DefaultStage(StageScene& scene, bool fresh) {
    return [&scene, fresh](Object& object) {
        object.name = fresh ? "stage" : "stage again";
        Script stage(object);
        if (fresh) {
            stage.Await(Calls(scene.stage, &StageController::OnNextStageStarted));
            stage.Await(Calls(scene.death, &PlayerDeadController::OnNextStageStarted));
        }
        Respawn(stage, scene);
        Waves(stage, scene);
    };
}

/// The boss lands and both sides turn on each other; a won fight has its winner dance before the script goes on.
void BossFight(Script& stage, Script& won, Script& lost, StageScene& scene) {
    // Awaited so that no one attacks before the arrival animation is over.
    stage.Await(Calls(scene.bossArrival, &BossAppearAnimator::PlayAppearAnimation));
    stage.Do([&scene] {
        scene.audio.PlayOneShot("BossLand");
        scene.attacks.PlayerAttackBoss();
        scene.attacks.BossAttackPlayer();
    });
    Fight(stage, scene, scene.bossSide, won.Sequence(), lost.Sequence());
    // The dance goes into the won branch here, so callers must add their own won steps after
    // calling BossFight to have them follow it.
    auto& dance = won.Add<PlayWinAnimationStep>();
    dance.winnerContext = scene.heroSide;
    dance.animationDuration = 1.6f;
}

/// The boss comes down, and the fight decides whether the stage is won.
ObjectTemplate BossStage(StageScene& scene, bool retry) {
    return [&scene, retry](Object& object) {
        object.name = retry ? "boss again" : "boss";
        Script stage(object);
        Script won = stage.Branch("boss won");
        Script lost = stage.Branch("boss lost");

        // The wave that called the boss leaves the field.
        if (!retry) stage.Do([&scene] { scene.waveSide.DestroyMembers(); });
        Respawn(stage, scene);
        WalkHome(stage, scene, 0.5f);
        stage.Do([&scene] { scene.audio.PlayOneShot("BossWarning"); });
        stage.Await(Calls(scene.bossIntro, &BossIntroController::EnableBossWarning));

        const GameState& state = OfflineGameService::Instance(scene.field.GetScene()).gameState;
        auto& spawn = stage.Add<SpawnBossStep>();
        spawn.audioController = scene.audio;
        spawn.spawnPoint = scene.bossSky;
        // Stages count from 1 and the list wraps round: with three bosses, stage 1 takes index 0,
        // stage 3 index 2 and stage 4 index 0 again. The list must not be empty, and as the step
        // keeps a pointer into it, it must not be resized before the spawn.
        spawn.bossTemplate = &scene.bosses.at(static_cast<std::size_t>(state.stage - 1) % scene.bosses.size());
        spawn.enemyContext = scene.bossSide;
        spawn.field = scene.field;
        OfflineGameService& rules = OfflineGameService::Instance(scene.field.GetScene());
        spawn.statsProvider = [&rules](CharacterStats& stats) { rules.ApplyStageBossStats(stats); };
        BossFight(stage, won, lost, scene);
        won.Do([&scene] {
            scene.levels.IncrementLevel();
            scene.audio.PlayOneShot("StageCleared");
        });
        won.Await(Calls(scene.results, &StageResultController::EnableStageCleared));
        // Queued behind the awaited result, so the next stage does not begin until the cleared
        // screen reports completion.
        won.Do([&scene] { scene.levels.EnableDefaultStage(); });

        lost.Do([&scene] {
            scene.results.EnableStageLost();
            scene.audio.PlayOneShot("BossPortal");
        });
        // The boss's exit is awaited before progress is reset and the hero is brought back.
        lost.Await(Calls(scene.bossArrival, &BossAppearAnimator::PlayDisappearAnimation));
        lost.Await(Calls(scene.stage, &StageController::ResetProgress));
        lost.Await(Calls(scene.death, &PlayerDeadController::TryContinueBossStep));
        Respawn(lost, scene);
        lost.Do([&scene] { scene.levels.EnableDefaultStageEnemyWin(); });
    };
}

}  // namespace

ObjectTemplate PersonalBossStage(StageScene& scene, PersonalBossController& boss) {
    return [&scene, &boss](Object& object) {
        object.name = "personal boss";
        Script stage(object);
        Script won = stage.Branch("personal boss won");
        Script lost = stage.Branch("personal boss lost");

        // The fight has the field to itself.
        stage.Do([&scene] {
            scene.waveSide.DestroyMembers();
            scene.bossSide.DestroyMembers();
        });
        Respawn(stage, scene);
        WalkHome(stage, scene, 0.5f);
        auto& spawn = stage.Add<SpawnBossStep>();
        spawn.audioController = scene.audio;
        spawn.spawnPoint = scene.bossSky;
        spawn.bossTemplate = &boss.bossTemplate;
        spawn.enemyContext = scene.bossSide;
        spawn.field = scene.field;
        // The stats come from the boss's own controller here, not from the offline rules that the
        // stage boss uses.
        spawn.statsProvider = [&boss](CharacterStats& stats) { boss.ApplyPersonalBossStats(stats); };
        BossFight(stage, won, lost, scene);
        won.Do([&boss] { boss.OnPersonalBossStageCompleted(); });
        auto& gloat = lost.Add<PlayWinAnimationStep>();
        gloat.winnerContext = scene.bossSide;
        gloat.animationDuration = 1.6f;
        // Both branches report the end through the same call, each after its side's win animation.
        lost.Do([&boss] { boss.OnPersonalBossStageCompleted(); });
    };
}

// Stores builders only; the steps come into being when a template is applied to an object. The
// flag passed to each is copied into its lambda.
void BindStageScripts(StageScene& scene) {
    scene.levels.defaultStageTemplate = DefaultStage(scene, true);
    scene.levels.defaultStageEnemyWinTemplate = DefaultStage(scene, false);
    scene.levels.bossStageTemplate = BossStage(scene, false);
    // Built with retry set, so this variant does not clear the wave's members first.
    scene.levels.bossStageWinTemplate = BossStage(scene, true);
}

}  // namespace quellmor
