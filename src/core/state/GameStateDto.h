#pragma once

#include <string>
#include <string_view>

#include "core/items/InventoryCollection.h"
#include "core/state/SavedProgress.h"

namespace quellmor {

/// The player state as it is saved: one JSON record, the same in the preferences and in the account's user data.
struct GameStateDto : SavedProgress {
    /// Its key in both of them.
    static constexpr std::string_view Key = "GameState";

    InventoryCollectionDto playerInventoryCollection;
    QUELLMOR_FIELDS(completePlanHistory, changeSets, trackingOrders, knowledgeSearchState, duelAttemptsResetDate,
                    duelAttempts, arenaEmblemPoints, arenaRankScore, controlPointsAttempts, controlPointsRankScore,
                    balanceArenaCoins, date, settings, offlineRewardsTimeSec, premium, updateTime,
                    playerInventoryCollection, playerClass, balanceGold, balanceGems, stage, stageRespawnAdsCount,
                    playerLevel, experience, gender, skillStates, boosterStates, heroStatStates, shopLimits,
                    rouletteState, soulData, dataVersion, quests, exchangeItems, threeDayPurchase, firstTopUpState,
                    earlyPurchases, investmentPlanState, rateGameState, growthPlanState, onlineRewardsState,
                    receivedOnlineRewards, friendState, speedupState, blacksmithState, personalBossState)

    /// A missing field reads as zero. Throws a JsonError for a text that is not such a record.
    static GameStateDto Parse(std::string_view text);
    std::string Text() const;
};

}  // namespace quellmor
