/*
 * Sells an arena attempt: Open remembers the card and shows the price, and Buy passes that card to
 * the lobby controller, which takes the gems, adds the attempt and closes the popup.
 */
#include "arena/lobby/BuyArenaAttemptsController.h"

#include "arena/lobby/BattlesController.h"

namespace quellmor {

void BuyArenaAttemptsController::OnCreate() {
    PopupController::OnCreate();
    if (buyButton) buyButton->onClick.Add(*this, &BuyArenaAttemptsController::Buy);
}

void BuyArenaAttemptsController::Open(BattlePreviewItem& card) {
    _card = card;
    if (priceView) priceView->SetText(FormatText("{0}", {gameConfiguration.duelConfiguration.duelAttemptPrice}));
    PopupController::Open();
}

void BuyArenaAttemptsController::Buy() {
    if (battlesController && _card) battlesController->BuyArenaAttempts(*_card);
}

}  // namespace quellmor
