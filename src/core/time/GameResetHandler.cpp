/*
 * Sets the respawn ad count and the arena rank score back to zero at the daily reset.
 */
#include "core/time/GameResetHandler.h"

#include "core/state/GameState.h"

namespace quellmor {

void DefaultGameResetHandler::OnGameReset() {
    Log::Info("[DefaultGameResetHandler] OnGameReset");
    _gameState.stageRespawnAdsCount = 0;
    _gameState.arenaRankScore = 0;
}

}  // namespace quellmor
