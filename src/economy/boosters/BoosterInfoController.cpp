/*
 * Fills the booster window from the chosen slot and turns a tap into a claim. Open writes the
 * texts and follows the slot's value while time is left; Close stops following it. The two claim
 * handlers differ in how the claim is paid for, by an advertisement or by currency, and both end
 * in Activate, which raises onBoosterActivated, closes the window and reports the claim. The
 * _watching flag holds both handlers back while an advertisement request is under way.
 */
#include "economy/boosters/BoosterInfoController.h"

#include <fmt/core.h>

#include "core/rules/OfflineGameService.h"
#include "core/text/NumberText.h"
#include "economy/boosters/BoosterText.h"
#include "economy/rewards/RewardsController.h"

namespace quellmor {

void BoosterInfoController::Open() {
    BoosterComponent* slot = boosterComponent.Get();
    if (!slot) return;
    const BoosterDefinition& booster = slot->definition;
    ShowClaims(*slot);

    const std::string price = Utils::Normalize(Boosters::Price(booster, _rules.gameState.stage));
    for (const Handle<Label>& label : priceValues) label->SetText(price);
    icon->SetPicture(booster.iconActive);
    nameView->SetLocalizedKey(booster.localizedNameKey);
    description->SetLocalizedKey(booster.localizedDescriptionKey);
    description->SetArgs({Boosters::DurationMinutes(booster)});
    // The effect is a fraction: 0.25 shows as +25%.
    effectValue->SetText(fmt::format("+{}%", RoundToInt(EffectOf(booster.type) * 100)));

    slot->onValueChanged.Remove(_timeListener);
    // Rounded to whole seconds, so 0.4 seconds left counts as 0: the text is written once and no
    // listener is added.
    const float secondsLeft = std::nearbyint(slot->SecondsLeft(Now()));
    OnBoosterTimeChanged(secondsLeft);
    if (secondsLeft > 0)
        _timeListener = slot->onValueChanged.Add(*this, &BoosterInfoController::OnBoosterTimeChanged);
    PopupController::Open();
}

void BoosterInfoController::Close() {
    PopupController::Close();
    if (BoosterComponent* slot = boosterComponent.Get()) slot->onValueChanged.Remove(_timeListener);
}

void BoosterInfoController::ShowClaims(const BoosterComponent& slot) const {
    const int freeCount = _rules.gameConfiguration.boostersFreeCount;
    const int claimed = slot.state.freeTimesClaimed;
    const GameCurrency currency = slot.definition.priceCurrency;
    const bool inGems = currency == GameCurrency::Gem;
    // The count is kept from going below zero: with 3 free claims and 4 already claimed, the text
    // is 0/3.
    limitValue->SetText(fmt::format("{}/{}", std::max(freeCount - claimed, 0), freeCount));
    limitRow->SetActive(inGems);
    // Without an advertisement service there is nothing to watch, so the gems are asked at once.
    const bool free = inGems && claimed < freeCount && adsController.Get();
    // At most one button shows. For a gem price with 3 free claims, 2 claimed still shows the
    // advertisement button, while 3 claimed shows the gem button.
    claimButtons[Ads]->Owner().SetActive(free);
    claimButtons[Gems]->Owner().SetActive(inGems && !free);
    claimButtons[Gold]->Owner().SetActive(currency == GameCurrency::Gold);
}

void BoosterInfoController::OnBoosterTimeChanged(float secondsLeft) {
    timeLeft->SetText(Boosters::TimeLeftText(secondsLeft));
}

void BoosterInfoController::OnFreeClaimClicked() {
    AdsController* ads = adsController.Get();
    BoosterComponent* slot = boosterComponent.Get();
    if (!ads || !slot || !IsOpen() || _watching) return;
    // Set before the request, so that an onFinished raised during LoadAd is not overwritten.
    _watching = true;
    const std::string source = "Booster-" + std::string(NameOf(slot->definition.type));
    // The window may be opened for another slot before the advertisement ends, so the claim goes
    // to the slot remembered here and not to boosterComponent.
    const Handle<BoosterComponent> watchedFor(*slot);
    const bool accepted = ads->LoadAd({.adSource = source,
                                       .onComplete = TiedTo(*this,
                                                            [this, watchedFor] {
                                                                if (!watchedFor) return;
                                                                // Counted before Activate, whose event makes the
                                                                // BoosterController save the states; counted
                                                                // afterwards, the claim would be missing from that
                                                                // save.
                                                                watchedFor->state.freeTimesClaimed += 1;
                                                                Activate(*watchedFor, GameCurrency::Ads);
                                                            }),
                                       .onFinished = TiedTo(*this, [this] { _watching = false; })});
    // After a refusal nothing is left to wait for, and a flag left set would block both kinds of
    // claim.
    if (!accepted) _watching = false;
}

void BoosterInfoController::OnClaimClicked() {
    BoosterComponent* slot = boosterComponent.Get();
    if (!slot || !IsOpen() || _watching) return;
    const BoosterDefinition& booster = slot->definition;
    const std::int64_t price = Boosters::Price(booster, _rules.gameState.stage);
    // Checked before paying, so that a booster with another currency is never charged for here.
    if (booster.priceCurrency != GameCurrency::Gem && booster.priceCurrency != GameCurrency::Gold) return;
    if (!_rules.TryConsumeCurrency(price, booster.priceCurrency, true)) return;
    slot->state.timesClaimed += 1;
    Activate(*slot, booster.priceCurrency);
}

void BoosterInfoController::Activate(BoosterComponent& slot, GameCurrency paidWith) {
    // Raised first, so that the booster's time is added and saved before the window closes and the
    // reward is announced to RewardsController.
    onBoosterActivated.Raise(slot);
    Close();
    RewardsController::AwardBooster(GetScene(), slot.definition, {});
    _rules.PlayFabPlayerEvent(PlayFabPlayerEventType::BoosterActivated,
                              {{"boosterType", std::string(NameOf(slot.definition.type))},
                               {"gameCurrency", std::string(NameOf(paidWith))}});
}

float BoosterInfoController::EffectOf(BoosterType type) const {
    const GameConfiguration& configuration = _rules.gameConfiguration;
    switch (type) {
        case BoosterType::Gold: return configuration.boosterGoldMultiplier;
        case BoosterType::Exp: return configuration.boosterExpMultiplier;
        case BoosterType::Attack: return configuration.boosterAttackMultiplier;
        case BoosterType::Defense: return configuration.boosterDefenseMultiplier;
        case BoosterType::Health: return configuration.boosterHealthMultiplier;
    }
    // Reached only by a value outside the listed types, which the window shows as +0%.
    return 0;
}

}  // namespace quellmor
