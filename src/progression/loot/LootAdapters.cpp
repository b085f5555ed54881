/*
 * Multiplies the stage number by the base amount and the running bonuses, and passes the sum to
 * the rules service.
 */
#include "progression/loot/LootAdapters.h"

#include "core/rules/OfflineGameService.h"
#include "platform/base/Numbers.h"

namespace quellmor {

void GoldLootControllerAdapter::AwardGold() {
    OfflineGameService& rules = OfflineGameService::Instance(*this);
    const GameConfiguration& configuration = rules.gameConfiguration;
    const GameState& state = rules.gameState;
    // The bonuses add up and do not multiply each other: with 0.5 for the booster and 1 for
    // premium the factor is 2.5, so stage 4 with a base of 10 pays 100.
    float multiplier =
        1 + (state.HasActiveBooster(BoosterType::Gold, Now()) ? configuration.boosterGoldMultiplier : 0);
    if (state.HasActivePremium(Now())) multiplier += configuration.premiumGoldMultiplier;
    const std::int64_t stageGold = SaturatingMultiply(std::int64_t{state.stage}, lootConfiguration->baseGoldAmount);
    rules.AwardGold(Saturate<std::int64_t>(multiplier * static_cast<float>(stageGold)), true, true, true);
}

}  // namespace quellmor
