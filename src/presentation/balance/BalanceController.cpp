/*
 * Keeps the two counters in step with the balances in the rules' game state. Awards and payments
 * both end in OnBalanceAwarded, which animates the new figure in; a payment first plays its sound
 * and drops the amount spent. A purchase takes the other direction: its gems are handed to the
 * rules.
 */
#include "presentation/balance/BalanceController.h"

#include "core/events/GameEventsHandler.h"
#include "core/rules/OfflineGameService.h"
#include "core/shop/CatalogItemCollection.h"
#include "core/text/NumberText.h"
#include "presentation/audio/AudioController.h"
#include "presentation/tween/Shortcuts.h"

namespace quellmor {

OfflineGameService& BalanceController::Rules() const {
    return OfflineGameService::Instance(*this);
}

void BalanceController::OnCreate() {
    // The gold counter's colour at creation serves as the resting colour of both counters in later
    // animations.
    _balanceColor = goldView->color;
    // The first figures are written without animation, once the game is loaded.
    GameEventsHandler::Instance(*this).OnGameLoaded(*this, &BalanceController::UpdateView);
}

void BalanceController::UpdateView() const {
    gemView->SetText(Utils::Normalize(Rules().gameState.balanceGems));
    goldView->SetText(Utils::Normalize(Rules().gameState.balanceGold));
}

void BalanceController::OnGoldAwarded() const {
    OnBalanceAwarded(Rules().gameState.balanceGold, *goldView);
}

void BalanceController::OnGemAwarded() const {
    OnBalanceAwarded(Rules().gameState.balanceGems, *gemView);
}

void BalanceController::OnBalanceAwarded(std::int64_t balance, Label& view) const {
    // The balance is captured by value, so the text shows the figure as it was when the event
    // came. The label is captured by reference, hence the tie to it.
    Utils::PlayUpdateTextAnimation(*gameAnimator, view, _balanceColor,
                                   TiedTo(view, [&view, balance] { view.SetText(Utils::Normalize(balance)); }));
}

void BalanceController::OnGoldConsumed(std::int64_t amount) const {
    ShowSpending(goldConsumeNotification, goldConsumeClipName, amount);
    // The award path reads the balance afresh, so it serves a decrease just as well.
    OnGoldAwarded();
}

void BalanceController::OnGemConsumed(std::int64_t amount) const {
    ShowSpending(gemConsumeNotification, gemConsumeClipName, amount);
    OnGemAwarded();
}

void BalanceController::ShowSpending(const ConsumeNotification& notification, const std::string& clipName,
                                     std::int64_t amount) const {
    AudioController::Instance(*this).PlayOneShot(clipName);
    // In full, but short from a million on, so that a spend at a high stage stays under its counter.
    notification.Show("-" + Utils::Normalize(amount, {.ThousandMinValue = 1'000'000}));
}

void BalanceController::OnInsufficientBalanceError(GameCurrency currency) {
    Rules().PublishError(Rules().localization.GetLocalized(insufficientBalanceError));

    const bool gold = currency == GameCurrency::Gold;
    AnimationPtr& flash = gold ? _insufficientGoldAnimation : _insufficientGemAnimation;
    // The message above is published on each refusal, but a flash that is still running is not
    // restarted. Gold and gems are tracked apart, so both can flash at once.
    if (IsPlaying(flash)) return;
    flash = Utils::ErrorFlash(gold ? *goldView : *gemView, _balanceColor);
    gameAnimator->Play(flash);
}

void BalanceController::OnGameItemPurchased(const GameStoreItem& item, bool publishRewards) const {
    std::int64_t gems = 0;
    Quality quality{};
    // Sums the gem grants and passes over other types: grants of 100 and 50 make 150, with the
    // quality of the last one. Oversized values are capped instead of wrapping round.
    for (const GrantItem& grant : item.grantItems) {
        if (grant.type != GrantItemType::GemAmount) continue;
        gems = SaturatingAdd(gems, Saturate<std::int64_t>(grant.value));
        quality = grant.quality;
    }
    // A pack without gems, or a purchase whose rewards are not to be published, pays nothing here.
    if (gems <= 0 || !publishRewards) return;
    Rules().AwardGems(gems, true, true, true);
    onGemPackGranted.Raise(gems, quality);
}

}  // namespace quellmor
