/*
 * Changes the player's balances and tells listeners about it. The awards of gold, gems, arena
 * coins and emblem points each pass their balance and event to one shared Award, which updates,
 * announces and asks for a save in that order. Spending goes through TryConsume, which checks and
 * subtracts before it raises the event. Purchases are handed on to whichever shop is bound.
 */
#include "core/events/EventHubs.h"
#include "core/rules/OfflineGameService.h"
#include "platform/base/Numbers.h"

namespace quellmor {
namespace {

// Takes the whole amount or nothing: from a balance of 50, an amount of 50 leaves 0 and returns
// true, while 51 changes nothing, raises no event and returns false.
bool TryConsume(std::int64_t& balance, const Event<std::int64_t>& onConsumed, std::int64_t amount) {
    if (balance < amount) return false;
    balance = SaturatingSubtract(balance, amount);
    onConsumed.Raise(amount);
    return true;
}

}  // namespace

// The three flags are independent, so a balance that was changed elsewhere can still be announced
// here. The event carries the amount asked for, even where the balance stopped at its limit and
// gained less. The save comes last, so what listeners change is in the state by then.
void OfflineGameService::Award(std::int64_t& balance, const Event<std::int64_t>& onAwarded, std::int64_t amount,
                               bool updateBalance, bool publishEvent, bool saveGameState) {
    if (updateBalance) balance = SaturatingAdd(balance, amount);
    if (publishEvent) onAwarded.Raise(amount);
    if (saveGameState) SaveGameState();
}

void OfflineGameService::AwardGold(std::int64_t amount, bool updateBalance, bool publishEvent, bool saveGameState) {
    Award(gameState.balanceGold, onGoldAwarded, amount, updateBalance, publishEvent, saveGameState);
}

void OfflineGameService::AwardGems(std::int64_t amount, bool updateBalance, bool publishEvent, bool saveGameState) {
    Award(gameState.balanceGems, onGemAwarded, amount, updateBalance, publishEvent, saveGameState);
}

void OfflineGameService::AwardArenaCoins(std::int64_t amount, bool updateBalance, bool publishEvent,
                                         bool saveGameState) {
    // The events for arena coins and emblem points live on a hub of their own, whereas those for
    // gold and gems are members of this service.
    Award(gameState.balanceArenaCoins, BalanceEventListeners::Instance(*this).onArenaCoinsAwarded, amount,
          updateBalance, publishEvent, saveGameState);
}

void OfflineGameService::AwardEmblemPoints(std::int64_t amount, bool updateBalance, bool publishEvent,
                                           bool saveGameState) {
    Award(gameState.arenaEmblemPoints, BalanceEventListeners::Instance(*this).onEmblemPointsAwarded, amount,
          updateBalance, publishEvent, saveGameState);
}

// Takes no flags for the update and the event: the experience is added and announced on every
// call, and only the save is optional.
void OfflineGameService::AwardExp(std::int64_t amount, bool saveGameState) {
    gameState.experience += static_cast<float>(amount);
    onExpAwarded.Raise(amount);
    if (saveGameState) SaveGameState();
}

// Without the flag a refusal shows only in the result, so a caller can try a purchase silently.
bool OfflineGameService::TryConsumeGold(std::int64_t amount, bool publishInsufficientBalanceError) {
    if (TryConsume(gameState.balanceGold, onGoldConsumed, amount)) return true;
    if (publishInsufficientBalanceError) onGoldInsufficientBalance.Raise();
    return false;
}

bool OfflineGameService::TryConsumeGems(std::int64_t amount, bool publishInsufficientBalanceError) {
    if (TryConsume(gameState.balanceGems, onGemConsumed, amount)) return true;
    if (publishInsufficientBalanceError) onGemsInsufficientBalance.Raise();
    return false;
}

bool OfflineGameService::TryConsumeCurrency(std::int64_t amount, GameCurrency currency,
                                            bool publishInsufficientBalanceError) {
    if (currency == GameCurrency::Gold) return TryConsumeGold(amount, publishInsufficientBalanceError);
    if (currency == GameCurrency::Gem) return TryConsumeGems(amount, publishInsufficientBalanceError);
    // A currency with no balance here is refused without an error, whatever the flag says.
    if (currency != GameCurrency::ArenaCoins) return false;

    if (TryConsume(gameState.balanceArenaCoins, BalanceEventListeners::Instance(*this).onArenaCoinsConsumed,
                   amount))
        return true;
    // Gold and gems each have an event for a short balance; arena coins send a localized text
    // through onError instead.
    if (publishInsufficientBalanceError)
        PublishError(localization.GetLocalized("Errors.Balance.InsufficientFunds"));
    return false;
}

void OfflineGameService::PurchaseItem(const std::string& itemId, bool publishError,
                                      bool publishOnItemPurchasedEvent, bool publishPlaystreamEvent) {
    // The shop may be unbound. Then nothing is bought, and the caller learns nothing from the
    // call; the exchange sets the flag as it reads it, so the warning is logged only the first
    // time.
    if (ItemSeller* shop = shopController.Get()) {
        shop->PurchaseItem(itemId, publishError, publishOnItemPurchasedEvent, publishPlaystreamEvent);
    } else if (!std::exchange(_toldOfNoShop, true)) {
        // The battle asks at every step while the hero is low; once is enough to know.
        Log::Warning("[OfflineGameService] There is no shop to buy {} from", itemId);
    }
}

}  // namespace quellmor
