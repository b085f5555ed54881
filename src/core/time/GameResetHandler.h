#pragma once

#include "core/util/Singleton.h"

namespace quellmor {

struct GameState;

/// Implemented by a component that has something to reset when a new UTC day begins. It is called only if its
/// object is active at that moment; anything that can be hidden listens to the GameResetEventListener instead.
class GameResetHandler {
public:
    virtual ~GameResetHandler() = default;

    virtual void OnGameReset() = 0;
};

/// Resets the daily counters that no feature resets itself.
class DefaultGameResetHandler final : public Component, public GameResetHandler {
public:
    explicit DefaultGameResetHandler(GameState& gameState) : _gameState(gameState) {}

    void OnGameReset() override;

private:
    GameState& _gameState;
};

/// Passes the daily reset on as an event. The first reset can come the moment the game is loaded, so listeners
/// are added while the scene is built.
class GameResetEventListener final : public Singleton<GameResetEventListener>, public GameResetHandler {
public:
    Event<> onGameReset;

    void OnGameReset() override { onGameReset.RaiseIsolated(); }
};

}  // namespace quellmor
