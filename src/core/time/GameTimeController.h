#pragma once

#include <string>

#include "core/util/Singleton.h"

namespace quellmor {

struct GameState;

/// The game's clock. From the moment the game is loaded it ticks once a real second: it runs the daily reset if
/// the UTC day has changed, and then tells the countdowns.
class GameTimeController final : public Singleton<GameTimeController> {
public:
    explicit GameTimeController(GameState& gameState) : _gameState(gameState) {}

    Event<> onTimeChanged;

    void OnCreate() override;

private:
    Routine Tick();
    void TryResetGameState();
    void SaveDate(std::string day);

    GameState& _gameState;
};

}  // namespace quellmor
