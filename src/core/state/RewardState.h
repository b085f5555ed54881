/*
 * Holds the saved records about rewards that build up in play: boosters, roulette spins, quests,
 * online time, speedup and the rating of the game. They are plain data; the few factories only
 * fill in the key and, for a quest, the creation time.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/config/RewardConfiguration.h"

namespace quellmor {

// None comes first, so a status that was never set reads as None.
QUELLMOR_ENUM(RewardStatus, None, Available, Claimed);

struct BoosterState {
    BoosterType type{};
    int freeTimesClaimed = 0;
    int timesClaimed = 0;
    // Compared with the current time by GameState::IsActiveBooster; a record from Default holds 0
    // and so is not active.
    std::int64_t endTimeMillis = 0;
    QUELLMOR_FIELDS(type, freeTimesClaimed, timesClaimed, endTimeMillis)

    static BoosterState Default(BoosterType type) { return {type}; }
};

struct HistoryEntity {
    /// Of the roulette reward.
    std::string id;
    std::int64_t amount = 0;
    QUELLMOR_FIELDS(id, amount)
};

struct RouletteState {
    std::int64_t totalFreeSpinsCount = 0;
    std::int64_t totalGemSpinsCount = 0;
    std::int64_t nextFreeSpinTimeMillis = 0;
    std::vector<HistoryEntity> history;
    QUELLMOR_FIELDS(totalFreeSpinsCount, totalGemSpinsCount, nextFreeSpinTimeMillis, history)
};

// Refers to its definition only by id. A quest made by Of starts with progress 0.
struct QuestData {
    std::string id;
    std::int64_t createTime = 0;
    int progress = 0;
    QuestStatus status{};
    QUELLMOR_FIELDS(id, createTime, progress, status)

    static QuestData Of(const QuestDefinition& definition, std::int64_t now) { return {definition.id, now}; }
};

struct OnlineRewardState {
    std::int64_t totalOnlineTime = 0;
    RewardStatus status{};
    // Held by value, so a saved entry keeps its reward even if the configuration changes.
    ItemCountEntry reward;
    QUELLMOR_FIELDS(totalOnlineTime, status, reward)
};

struct OnlineRewardsState {
    // One time for the whole list, while each entry has its own online total.
    std::int64_t lastUpdateTime = 0;
    std::vector<OnlineRewardState> rewardStatusList;
    QUELLMOR_FIELDS(lastUpdateTime, rewardStatusList)
};

struct SpeedupState {
    std::int64_t totalTime = 0;
    std::int64_t lastUpdateTime = 0;
    QUELLMOR_FIELDS(totalTime, lastUpdateTime)
};

struct RateGameState {
    RewardStatus status{};
    QUELLMOR_FIELDS(status)
};

}  // namespace quellmor
