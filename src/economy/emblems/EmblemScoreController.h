#pragma once

#include <vector>

#include "core/shop/CatalogItemCollection.h"
#include "core/state/GameState.h"
#include "platform/engine/Component.h"
#include "platform/ui/text/Label.h"
#include "presentation/text/LocalizedText.h"

namespace quellmor {

/// The player's emblem points, which raise the damage dealt in the arenas. Arena-point packs bought in the shop
/// are paid out here, straight into the state; the shop saves after it. The window that shows the points binds
/// its views and its opening here, and a tap on them explains the bonus for a while.
class EmblemScoreController final : public Component {
public:
    explicit EmblemScoreController(GameState& state) : gameState(state) {}

    GameState& gameState;
    Handle<Label> currentValueView;
    /// The bonus per point and the player's bonus, in percent.
    Handle<LocalizedText> descriptionView;
    /// How long the description stays open, in seconds of real time.
    float descriptionTimeout = 0;
    Handle<Object> descriptionPanel;

    /// The window that holds the views is opening.
    void OnPopupOpen();
    /// Each call keeps the description open for the whole timeout again.
    void ShowDescription();
    bool DescriptionShown() const { return descriptionPanel && descriptionPanel->Active(); }

    void OnGameItemPurchased(const GameStoreItem& item, bool publishRewards);
    void OnGameItemsPurchased(const std::vector<GameStoreItem>& items, bool publishRewards);

    void OnDisable() override;

private:
    /// Adds the packs' points and shows their sum in one rewards row.
    void Grant(const std::vector<const GameStoreItem*>& items, bool publishRewards);
    void HideDescription();
    Routine CloseDescription(double seconds);

    RoutineId _descriptionTimeout = RoutineId::None;
};

/// Adds the controller and binds it to the shop's purchases.
EmblemScoreController& AddEmblemScore(Object& parent, GameState& state);

}  // namespace quellmor
