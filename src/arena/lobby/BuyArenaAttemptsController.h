#pragma once

#include "arena/lobby/BattlePreviewItem.h"
#include "core/config/GameConfiguration.h"
#include "presentation/popup/PopupController.h"

namespace quellmor {

class BattlesController;

/// Sells one more attempt of an arena for gems. Either arena's attempt costs the duel's price.
class BuyArenaAttemptsController final : public PopupController {
public:
    explicit BuyArenaAttemptsController(const GameConfiguration& configuration)
        : gameConfiguration(configuration) {}

    const GameConfiguration& gameConfiguration;
    Handle<Label> priceView;
    Handle<Button> buyButton;
    Handle<BattlesController> battlesController;

    /// The buy button then buys an attempt of this card's arena.
    void Open(BattlePreviewItem& card);
    /// The card whose attempt is on sale, or none.
    const Handle<BattlePreviewItem>& Card() const { return _card; }

    void OnCreate() override;

private:
    using PopupController::Open;
    void Buy();

    Handle<BattlePreviewItem> _card;
};

}  // namespace quellmor
