/*
 * Runs the welcome-back popup from the loaded game to the granted loot. Loading computes the
 * rewards, picks the buttons to show and opens the popup; its "Opened" event starts the count, and
 * the end of the count enables the buttons. The three claims differ in their conditions and in
 * whether they double the counts, and they all end in GenerateRewards. Two flags keep them apart:
 * _claimed stays set once a grant begins, while _adRunning holds the claims back for the length of
 * an advertisement.
 */
#include "economy/offline/OfflineRewardController.h"

#include <cmath>

#include "battle/spawning/TeamContexts.h"
#include "core/events/GameEventsHandler.h"
#include "core/rules/OfflineGameService.h"
#include "core/time/TimeText.h"
#include "presentation/audio/AudioController.h"
#include "presentation/tween/GameAnimation.h"
#include "presentation/tween/ParallelAnimation.h"
#include "presentation/tween/ValueTweens.h"

namespace quellmor {
namespace {

constexpr std::string_view AdSource = "OfflineRewards";

// A type without an entry counts as 0, so callers need not know which rewards are configured.
int CountOf(const LootCounts& counts, LootType type) {
    const auto found = counts.find(type);
    return found == counts.end() ? 0 : found->second;
}

// Under the default rounding mode a half goes to the even neighbour: 2.5 gives "2" and 3.5 gives
// "4".
std::string Rounded(float value) {
    return std::to_string(static_cast<long long>(std::nearbyint(value)));
}

}  // namespace

// Works in whole milliseconds, and from one hour up the hours are shown too. 7500 s is 7,500,000
// ms, which formats as "02:05"; the colon then becomes "h" and the closing "m" makes "02h05m".
std::string OfflineRewardController::FormatOfflineTime(float seconds) {
    const auto millis = static_cast<std::int64_t>(std::nearbyint(static_cast<double>(seconds) * 1000));
    std::string text = Utils::FormatTime(millis, millis >= Utils::HourMillis ? "HH:mm" : "mm");
    std::ranges::replace(text, ':', 'h');
    return text + 'm';
}

void OfflineRewardController::OnCreate() {
    PopupController::OnCreate();
    GameEventsHandler::Instance(GetScene()).OnGameLoaded(*this, [this] { OnGameLoaded(); });
}

void OfflineRewardController::OnGameLoaded() {
    OfflineGameService& rules = OfflineGameService::Instance(*this);
    _offlineRewards = rules.CalculateOfflineRewards();
    // Zero seconds mark an absence too short to count, and the popup stays closed.
    if (_offlineRewards.timeSec <= 0) return;

    const bool premium = rules.gameState.HasActivePremium(Now());
    // Without an advertising service there is no double to offer.
    const bool ads = adsController.Get() != nullptr;
    // Premium shows its own button alone; without it the plain claim shows, joined by the double
    // if there is an advertising service.
    claimButtons[0]->Owner().SetActive(!premium);
    claimButtons[1]->Owner().SetActive(!premium && ads);
    claimButtons[2]->Owner().SetActive(premium);
    for (const Handle<Button>& button : claimButtons) button->SetInteractable(false);
    // Puts the texts and the bar at zero before the popup is seen, so that the final amounts do
    // not flash up ahead of the count.
    ShowCount(0);
    Open();
}

void OfflineRewardController::OnAnimationEvent(std::string_view eventName) {
    PopupController::OnAnimationEvent(eventName);
    // After a claim the count must not run again, because its end would switch the buttons back
    // on.
    if (eventName == "Opened" && !_claimed) PlayTickUpAnimations();
}

void OfflineRewardController::PlayTickUpAnimations() {
    const auto count = TiedTo(*this, [this](float progress) { ShowCount(progress); });
    ParallelPtr group = GameAnimation::Parallel();
    group->Append(InterpolationAnimation::Create(0, 1, count, TickUpTime));
    group->OnComplete(*this, [this] {
        for (const Handle<Button>& button : claimButtons) button->SetInteractable(true);
    });
    if (auto* audio = GetScene().Find<AudioController>()) audio->PlayLoop(tickUpClipName, TickUpTime);
    gameAnimator->Play(group);
}

// Progress runs from 0 to 1 and scales the amounts and the time alike. With 3600 s earned and a
// cap of 7200 s, progress 0.5 shows 1800 s and fills a quarter of the bar. A cap of zero or less
// fills the bar instead of dividing by it.
void OfflineRewardController::ShowCount(float progress) const {
    const LootCounts& counts = _offlineRewards.itemsCountMap;
    goldAmount->SetPlainText(Rounded(static_cast<float>(CountOf(counts, LootType::GoldBox)) * progress));
    equipmentChestsAmount->SetPlainText(
        Rounded(static_cast<float>(CountOf(counts, LootType::Equipment)) * progress));
    expAmount->SetPlainText(Rounded(static_cast<float>(CountOf(counts, LootType::Exp)) * progress));

    const float shownSec = _offlineRewards.timeSec * progress;
    const float capSec = OfflineGameService::Instance(*this).gameConfiguration.offlineTimeRangeSec.max;
    offlineTimeFillAmount->fillAmount = capSec > 0 ? std::min(1.0f, shownSec / capSec) : 1.0f;
    const Localization& texts = OfflineGameService::Instance(*this).localization;
    offlineTimeAmount->SetPlainText(texts.GetLocalized(offlineTimeLocalizedKey, {FormatOfflineTime(shownSec)}));
}

void OfflineRewardController::Claim() {
    if (!Busy()) GenerateRewards(_offlineRewards.itemsCountMap);
}

void OfflineRewardController::DoubleClaim() {
    AdsController* ads = adsController.Get();
    if (Busy() || !ads) return;
    // Set before the request, so that a callback arriving during LoadAd is not overwritten
    // afterwards.
    _adRunning = true;
    const bool started = ads->LoadAd({.adSource = std::string(AdSource),
                                      .onComplete = TiedTo(*this,
                                                           [this] {
                                                               _adRunning = false;
                                                               if (!_claimed) GenerateRewards(Doubled());
                                                           }),
                                      .onFinished = TiedTo(*this, [this] { _adRunning = false; })});
    // An advertisement that did not start must release the flag here, or the claims would stay
    // blocked.
    if (!started) _adRunning = false;
}

void OfflineRewardController::ClaimPremium() {
    // Premium is checked again at the click, since it may have run out after the buttons were
    // chosen.
    if (Busy() || !OfflineGameService::Instance(*this).gameState.HasActivePremium(Now())) return;
    GenerateRewards(Doubled());
}

LootCounts OfflineRewardController::Doubled() const {
    LootCounts doubled = _offlineRewards.itemsCountMap;
    // Doubling stops at the largest int instead of overflowing: 1,073,741,823 becomes
    // 2,147,483,646, and anything above it becomes 2,147,483,647.
    for (auto& [type, count] : doubled) count = count > INT32_MAX / 2 ? INT32_MAX : count * 2;
    return doubled;
}

void OfflineRewardController::GenerateRewards(LootCounts lootItemsCountMap) {
    // The result is spent before anything is granted, so that nothing can pay it a second time.
    _claimed = true;
    OfflineGameService& rules = OfflineGameService::Instance(*this);
    rules.gameState.offlineRewardsTimeSec = 0;
    rules.SaveGameState();

    // Gold and experience are paid directly and taken out of the map, so that the loot award below
    // does not pay them again.
    if (const int gold = CountOf(lootItemsCountMap, LootType::GoldBox); gold > 0) {
        rules.AwardGold(gold, true, true, true);
        lootItemsCountMap.erase(LootType::GoldBox);
    }
    if (const int exp = CountOf(lootItemsCountMap, LootType::Exp); exp > 0) {
        rules.AwardExp(exp, true);
        lootItemsCountMap.erase(LootType::Exp);
    }
    LootController* loot = GetScene().Find<LootController>();
    const PlayerController* heroes = playerController.Get();
    if (loot && heroes && heroes->spawnPoint) loot->Award(lootItemsCountMap, heroes->spawnPoint->WorldPosition());
    Close();
}

}  // namespace quellmor
