/*
 * Shows the remaining premium time and extends it on purchases. The saved end time is the sole
 * source: each refresh computes the remainder from it, and the timer merely prompts the next
 * refresh.
 */
#include "economy/premium/UserPremiumController.h"

#include <cmath>

#include "core/events/GameEventsHandler.h"
#include "core/time/TimeText.h"
#include "economy/rewards/RewardsController.h"

namespace quellmor {

void UserPremiumController::OnCreate() {
    onValueChanged.Add(*this, &UserPremiumController::OnTimeChanged);
    GameEventsHandler::Instance(*this).OnGameLoaded(*this, [this] { OnGameLoaded(); });
}

void UserPremiumController::OnPremiumStateUpdate() {
    const std::int64_t remaining = Remaining();
    icon->SetPicture(icons[remaining > 0 ? 1 : 0]);
    timeView->SetPlainText(remaining > 0 ? Utils::FormatDays(remaining) : "-");
    if (remaining <= 0) return;
    // Milliseconds to the timer's seconds. Float rounding here does not reach the label, which is
    // computed from the end time.
    SetValue(static_cast<float>(remaining) / 1000);
    TimerSystem::Instance(*this).Add(*this);
}

void UserPremiumController::OnTimeChanged(float) {
    const std::int64_t remaining = Remaining();
    // Once premium is over the view keeps its last look until the next state update.
    if (remaining > 0)
        timeView->SetPlainText(Utils::FormatDays(remaining));
    else
        TimerSystem::Instance(*this).Remove(*this);
}

void UserPremiumController::OnGameItemPurchased(const GameStoreItem& item, bool publishRewards) {
    const std::int64_t now = Now();
    for (const GrantItem& grant : item.grantItems) {
        if (grant.type != GrantItemType::PremiumTimeSec) continue;
        const auto added = static_cast<std::int64_t>(std::nearbyint(grant.value * 1000.0f));
        std::int64_t& end = gameState.premium.endTimeMillis;
        // Running premium is extended, and expired premium starts from now. At now = 2000, buying
        // 60 seconds turns an end of 5000 into 65000 and an end of 1000 into 62000.
        end = (end > now ? end : now) + added;
        OnPremiumStateUpdate();
        if (publishRewards)
            RewardsController::AwardPremium(GetScene(), static_cast<int>(grant.value), grant.quality, {});
    }
}

}  // namespace quellmor
