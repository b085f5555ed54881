/*
 * Keeps a label in step with the arena coins in the game state. An award or a payment only
 * triggers a redraw: the figure is read from the state, and the event's amount never enters it.
 * OnEnable adds the two handlers and OnDisable removes them.
 */
#include "arena/currency/ArenaCoinsBalanceView.h"

#include "core/events/EventHubs.h"
#include "core/text/NumberText.h"
#include "core/text/TextFormat.h"
#include "presentation/tween/Shortcuts.h"

namespace quellmor {

void ArenaCoinsBalanceView::UpdateCurrentBalance() const {
    if (balanceView) balanceView->SetText(Utils::Normalize(gameState.balanceArenaCoins));
}

void ArenaCoinsBalanceView::OnEnable() {
    UpdateCurrentBalance();
    auto& balances = BalanceEventListeners::Instance(*this);
    balances.onArenaCoinsAwarded.Add(*this, &ArenaCoinsBalanceView::OnArenaCoinsAwarded);
    balances.onArenaCoinsConsumed.Add(*this, &ArenaCoinsBalanceView::OnArenaCoinsConsumed);
}

void ArenaCoinsBalanceView::OnDisable() {
    auto& balances = BalanceEventListeners::Instance(*this);
    balances.onArenaCoinsAwarded.Remove(*this);
    balances.onArenaCoinsConsumed.Remove(*this);
}

void ArenaCoinsBalanceView::OnArenaCoinsAwarded(std::int64_t) {
    PlayUpdate();
}

void ArenaCoinsBalanceView::OnArenaCoinsConsumed(std::int64_t amount) {
    if (consumeEffect.parent) consumeEffect.Show(FormatText("-{0}", {amount}));
    PlayUpdate();
}

void ArenaCoinsBalanceView::PlayUpdate() {
    if (!balanceView || !gameAnimator) return UpdateCurrentBalance();
    // The label is rewritten from the callback given to the animation, and the state is read when
    // that runs.
    Utils::PlayUpdateTextAnimation(*gameAnimator, *balanceView, [this] { UpdateCurrentBalance(); });
}

}  // namespace quellmor
