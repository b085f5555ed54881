#pragma once

#include <vector>

#include "core/shop/CatalogItemCollection.h"
#include "core/state/GameState.h"
#include "platform/engine/Component.h"

namespace quellmor {

/// The player's emblem points, which raise the damage dealt in the arenas. Arena-point packs bought in the shop
/// are paid out here, straight into the state; the shop saves after it.
class EmblemScoreController final : public Component {
public:
    explicit EmblemScoreController(GameState& state) : gameState(state) {}

    GameState& gameState;

    void OnGameItemPurchased(const GameStoreItem& item, bool publishRewards);
    void OnGameItemsPurchased(const std::vector<GameStoreItem>& items, bool publishRewards);

private:
    /// Adds the packs' points and shows their sum in one rewards row.
    void Grant(const std::vector<const GameStoreItem*>& items, bool publishRewards);
};

/// Adds the controller and binds it to the shop's purchases.
EmblemScoreController& AddEmblemScore(Object& parent, GameState& state);

}  // namespace quellmor
