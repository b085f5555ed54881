/*
 * Hands out two rewards: loot thrown where a boss dies, and gems.
 */
#include "progression/loot/Rewards.h"

#include "battle/combat/HitResult.h"
#include "battle/fighters/BaseCharacter.h"
#include "core/rules/OfflineGameService.h"
#include "progression/loot/LootController.h"

namespace quellmor {

void BossKillRewardController::OnCreate() {
    OfflineGameService::Instance(*this).onKill.Add(*this, [this](const KillResult& kill) {
        const BaseCharacter* killed = kill.defender.Get();
        // Kills whose defender is already gone are passed over.
        if (killed && killed->stats.playerType == PlayerType::Boss) {
            LootController::Award(GetScene(), loot, killed->Position());
        }
    });
}

void GemsRewardItem::Award() {
    OfflineGameService::Instance(*this).AwardGems(amount, true, true, true);
    // The gems are awarded first, so a missing window costs only the display.
    if (RewardsWindow* window = rewardsController.Get()) window->AwardGems(amount, quality, {});
}

}  // namespace quellmor
