#pragma once

#include <array>
#include <string>

#include "battle/death/AdsController.h"
#include "core/util/Binding.h"
#include "economy/offline/OfflineRewardsCalculator.h"
#include "platform/ui/Image.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/text/Label.h"
#include "presentation/popup/PopupController.h"
#include "presentation/tween/GameAnimator.h"
#include "progression/loot/LootController.h"

namespace quellmor {

class PlayerController;

/// The welcome back: what the time away earned, counted up once the popup has opened, and claimed once, plainly,
/// doubled after an advertisement, or doubled for free with premium.
class OfflineRewardController final : public PopupController {
public:
    /// The seconds that the count runs for.
    static constexpr float TickUpTime = 2;

    std::string tickUpClipName = "CoinsPickup";
    Handle<GameAnimator> gameAnimator;
    Handle<PlayerController> playerController;
    Binding<AdsController> adsController;
    /// The plain claim, the claim after an advertisement and the premium claim. They stay off until the count ends.
    std::array<Handle<Button>, 3> claimButtons;
    /// Its text holds the time away in "{0}".
    std::string offlineTimeLocalizedKey = "Offline.Time";
    Handle<Label> goldAmount;
    Handle<Label> equipmentChestsAmount;
    Handle<Label> expAmount;
    Handle<Label> offlineTimeAmount;
    Handle<Image> offlineTimeFillAmount;

    /// 2 h 5 min reads "02h05m", 45 min "45m".
    static std::string FormatOfflineTime(float seconds);

    void OnCreate() override;
    void OnAnimationEvent(std::string_view eventName) override;
    void OnGameLoaded();

    void Claim();
    void DoubleClaim();
    void ClaimPremium();
    /// Grants the counts and closes the popup.
    void GenerateRewards(LootCounts lootItemsCountMap);
    void PlayTickUpAnimations();

    const OfflineRewards& Rewards() const { return _offlineRewards; }

private:
    /// No claim can start: one has been granted, or an advertisement for the double runs.
    bool Busy() const { return _claimed || _adRunning; }
    LootCounts Doubled() const;
    void ShowCount(float progress) const;

    OfflineRewards _offlineRewards;
    bool _claimed = false;
    bool _adRunning = false;
};

}  // namespace quellmor
