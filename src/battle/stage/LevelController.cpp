/*
 * Keeps track of one running stage script, replaces it on request, and moves the saved stage
 * number on. The default stage starts once the game is loaded.
 */
#include "battle/stage/LevelController.h"

#include "core/events/EventHubs.h"
#include "core/events/GameEventsHandler.h"
#include "core/rules/OfflineGameService.h"

namespace quellmor {

void LevelController::OnCreate() {
    GameEventsHandler::Instance(*this).OnGameLoaded(*this, &LevelController::EnableDefaultStage);
}

void LevelController::Enable(const ObjectTemplate& stage, StageType type) {
    // Checked before anything changes, so a missing template leaves the running stage as it was.
    if (!stage) throw std::logic_error("The stage " + std::string(NameOf(type)) + " has no script");
    runningStageType = type;
    DestroyCurrentStage();
    // Spawned inactive because enabling a script plays its steps; runningSequence must already
    // point to the new script by then.
    Object& script = stageParent->Spawn([&](Object& object) {
        stage(object);
        object.SetActive(false);
    });
    runningSequence = script.Require<SequenceComponent>();
    script.SetActive(true);
    if (type == StageType::DefaultStage) onStageStarted.Raise();
}

void LevelController::IncrementLevel() {
    OfflineGameService& rules = OfflineGameService::Instance(*this);
    rules.gameState.stage += 1;
    // Saved before listeners hear of the completed stage.
    rules.SaveGameState();
    StageEventsListener::Instance(*this).onStageCompleted.Raise();
}

void LevelController::DestroyCurrentStage() const {
    if (runningSequence) runningSequence->Owner().Destroy();
}

}  // namespace quellmor
