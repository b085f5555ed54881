#pragma once

#include <cstdint>

#include "core/state/GameState.h"
#include "presentation/notifications/TextNotification.h"
#include "presentation/tween/GameAnimator.h"

namespace quellmor {

/// The arena-coin balance. It follows the balance's events while it is shown, and reads the balance again each
/// time it is shown, so coins written without an event appear then.
class ArenaCoinsBalanceView final : public Component {
public:
    explicit ArenaCoinsBalanceView(const GameState& state) : gameState(state) {}

    Handle<Label> balanceView;
    const GameState& gameState;
    /// The figure of a payment, which floats away from the balance.
    TextNotificationTemplate consumeEffect;
    Handle<GameAnimator> gameAnimator;

    void UpdateCurrentBalance() const;
    void OnArenaCoinsAwarded(std::int64_t amount);
    void OnArenaCoinsConsumed(std::int64_t amount);

    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayUpdate();
};

}  // namespace quellmor
