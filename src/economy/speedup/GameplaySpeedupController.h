#pragma once

#include "core/util/Singleton.h"
#include "platform/ui/text/Label.h"
#include "progression/inventory/InventoryItemActionsController.h"

namespace quellmor {

struct GameConfiguration;
struct GameState;

/// Doubles the game's time scale while its bank of speed-up time lasts. Hourglasses from the bag fill the bank,
/// and it drains on the wall clock, step by step of the game's clock, only while the speed-up runs, so it keeps
/// what it holds while the game is closed. The arenas suspend it for a match.
class GameplaySpeedupController final : public Singleton<GameplaySpeedupController>, public SpeedupItemBank {
public:
    static constexpr float DefaultScaleTime = 1;
    static constexpr float ScaleTime = 2;

    GameplaySpeedupController(GameState& gameState, const GameConfiguration& gameConfiguration)
        : gameState(gameState), gameConfiguration(gameConfiguration) {}

    GameState& gameState;
    const GameConfiguration& gameConfiguration;
    /// Shown while the bank holds time.
    Handle<Object> speedupView;
    Handle<Label> speedupTimeView;

    void OnGameLoaded() { TryEnableGameplaySpeedup(); }
    /// Starts draining if the bank holds time. The scale changes at the clock's next step.
    void TryEnableGameplaySpeedup();
    /// Back to the normal pace, and no draining, until it is enabled again.
    void Suspend();
    void AddGameplaySpeedup(std::int64_t timeMillis);
    void OnTimeChanged();
    void UpdateView(std::int64_t bankMillis) const;

    bool Takes(const Item& item) const override { return SpeedupTime(item) > 0; }
    bool TryHandleItemUsed(const Item& item) override;

    void OnCreate() override;

private:
    /// What one use of the item adds: every entry of its id counts.
    std::int64_t SpeedupTime(const Item& item) const;
    void SetTimeScale(float scale) const;
    void StopDraining();

    ListenerId _clockListener = ListenerId::None;
};

}  // namespace quellmor
