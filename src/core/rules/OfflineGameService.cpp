/*
 * Connects the rules service to the engine and to its save loop, and carries out the launch steps.
 * OnGameLoadingCompleted prepares the loaded state, and BeforeGameLoaded later releases the
 * barrier that starts the loop. From then on save requests wait for the periodic check, while
 * pausing and quitting flush at once.
 */
#include "core/rules/OfflineGameService.h"

#include "core/events/GameEventsHandler.h"
#include "core/util/Collections.h"
#include "platform/engine/Engine.h"

namespace quellmor {

// The configuration, state, texts and accounts are kept as references and must outlive the
// service. The save loop also gets onGameStateUpdated, which is declared before it and so is
// already constructed.
OfflineGameService::OfflineGameService(const GameConfiguration& configuration, GameState& state,
                                       Localization& texts, PlayFab& accounts, const Services& services)
    : gameConfiguration(configuration),
      gameState(state),
      localization(texts),
      playFab(accounts),
      _saveLoop(state, accounts, services, onGameStateUpdated) {}

void OfflineGameService::OnCreate() {
    // Any earlier write could store a half-made hero, or stamp updateTime before the time away is counted.
    GameEventsHandler::Instance(*this).OnGameLoaded(_saveLoop, &SaveLoop::Start);
    GetEngine().onQuit.Add(_saveLoop, &SaveLoop::Flush);
    GetEngine().onPause.Add(_saveLoop, [this](bool paused) {
        if (paused) _saveLoop.Flush();
    });
    StartRoutine(RunSaveLoop());
}

Routine OfflineGameService::RunSaveLoop() {
    while (true) {
        // The interval is read anew each round, so a change takes effect from the next wait.
        co_await RealSeconds(saveStateIntervalSec);
        _saveLoop.Check();
    }
}

void OfflineGameService::OnGameLoadingCompleted() {
    // Both values are derived from the configuration, so they are set afresh at each launch.
    gameState.playerInventoryCollection.itemStackLimit = gameConfiguration.gameInventoryCollection.itemStackLimit;
    gameState.nextPlayerLevelExp = GetLevelExperience(static_cast<float>(gameState.playerLevel));
    onGameInit.Raise();
}

void OfflineGameService::BeforeGameLoaded() {
    // Adds only the skills of the class that have no state yet; levels already gained stay as they
    // are.
    for (const SkillDefinition& skill : gameConfiguration.skillCollection.Find(gameState.playerClass)) {
        if (Utils::Find(gameState.skillStates, skill.id, &SkillState::id)) continue;
        gameState.skillStates.push_back(SkillState::Default(skill.id));
        SaveGameState();
    }
    GameEventsHandler::Instance(*this).GameLoaded();
}

void OfflineGameService::SaveGameState() {
    _saveLoop.Request();
}

void OfflineGameService::SaveGameState(StringEntry extraData) {
    _saveLoop.SetExtraData(std::move(extraData));
}

void OfflineGameService::SaveGameStateToAccount(SaveLoop::Done done) {
    _saveLoop.WriteToAccount(std::move(done));
}

void OfflineGameService::StopSaving() {
    _saveLoop.Stop();
}

}  // namespace quellmor
