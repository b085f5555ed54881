#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/time/GameResetHandler.h"
#include "economy/boosters/BoosterInfoController.h"

namespace quellmor {

struct GameState;

/// The booster slots: it loads their states when the game is loaded and again when the game comes back to the
/// front, counts the running ones down, adds a claim's time to a booster and gives the free claims back each day.
/// The saved list is always rewritten whole, from the slots, in slot order.
class BoosterController final : public Singleton<BoosterController>, public GameResetHandler {
public:
    explicit BoosterController(GameState& gameState) : _gameState(gameState) {}

    /// Slot taps open the window only while this is set; the arenas clear it for a match.
    bool intractable = true;
    Handle<BoosterInfoController> boosterInfoController;
    std::vector<Handle<BoosterComponent>> boosters;
    /// Inactive, active.
    std::array<std::string, 2> boosterBackgrounds;
    /// A slot has turned active or inactive.
    Event<BoosterComponent&> onBoosterStateUpdated;

    void OnGameLoaded();
    void OnBoosterClicked(BoosterComponent& slot);
    void BoosterActivated(BoosterComponent& slot);
    void OnGameReset() override;
    void Enable(BoosterComponent& slot);
    void Active(bool active, BoosterComponent& slot);
    void OnTimeChanged(float secondsLeft, BoosterComponent& slot);

    void OnCreate() override;
    void OnUpdate(float deltaTime) override;

private:
    /// Focus regained or pause ended. Before the game is loaded there is nothing to load the slots from.
    void OnResumed();
    void SaveStates();

    GameState& _gameState;
    std::vector<Handle<BoosterComponent>> _running;
    bool _loaded = false;
};

}  // namespace quellmor
