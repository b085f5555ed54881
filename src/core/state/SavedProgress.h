#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/shop/ShopLimits.h"
#include "core/skills/SkillCollection.h"
#include "core/souls/SoulData.h"
#include "core/state/FriendState.h"
#include "core/state/HeroState.h"
#include "core/state/OfferState.h"
#include "core/state/RewardState.h"

namespace quellmor {

/// What the player state and its saved record have in common, with the values of a new game. A field added
/// here is saved once GameStateDto lists it. Times are Unix milliseconds, days are "yyyy-MM-dd" in UTC.
struct SavedProgress {
    std::vector<std::string> changeSets;
    std::vector<TrackingOrder> trackingOrders;
    KnowledgeSearchState knowledgeSearchState;
    std::string duelAttemptsResetDate;
    int duelAttempts = 0;
    std::int64_t arenaEmblemPoints = 0;
    std::int64_t arenaRankScore = 0;
    int controlPointsAttempts = 0;
    int controlPointsRankScore = 0;
    std::int64_t balanceArenaCoins = 0;
    /// The day of the last daily reset.
    std::string date;
    PlayerGameSettings settings;
    /// The time of the last save, from which the time away is counted.
    std::int64_t updateTime = 0;
    /// Time away whose rewards are not claimed yet.
    float offlineRewardsTimeSec = 0;
    PlayerClass playerClass = PlayerClass::None;
    std::int64_t balanceGold = 0;
    std::int64_t balanceGems = 0;
    int stage = 1;
    int stageRespawnAdsCount = 0;
    int playerLevel = 1;
    /// Gathered within the level.
    float experience = 0;
    PlayerGender gender = PlayerGender::Male;
    std::vector<SkillState> skillStates;
    std::vector<BoosterState> boosterStates;
    std::vector<HeroStatState> heroStatStates;
    /// Of the account's user data, at the last online read or write.
    std::uint32_t dataVersion = 0;
    PremiumState premium;
    ShopLimits shopLimits;
    RouletteState rouletteState;
    SoulData soulData;
    std::vector<QuestData> quests;
    std::vector<ExchangeItemDefinition> exchangeItems;
    ThreeDayPurchase threeDayPurchase;
    FirstTopUpState firstTopUpState;
    std::vector<std::string> earlyPurchases;
    InvestmentPlanState investmentPlanState;
    std::vector<InvestmentPlanHistory> completePlanHistory;
    RateGameState rateGameState;
    GrowthPlanState growthPlanState;
    OnlineRewardsState onlineRewardsState;
    std::vector<std::string> receivedOnlineRewards;
    FriendState friendState;
    SpeedupState speedupState;
    BlacksmithState blacksmithState;
    PersonalBossState personalBossState;
};

}  // namespace quellmor
