#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/items/ItemTypes.h"
#include "core/stats/PlayerClass.h"
#include "platform/base/Color.h"

namespace quellmor {

QUELLMOR_ENUM(InvestmentPlanType, None, SmallGem, MediumGem, BigGem);

struct ClassInventoryItemReward {
    PlayerClass playerClass{};
    std::string itemId;
    int itemCount = 0;
    bool overrideQuality = false;
    Quality quality{};
    QUELLMOR_FIELDS(playerClass, itemId, itemCount, overrideQuality, quality)
};

struct FirstTopUpConfig {
    std::vector<ClassInventoryItemReward> classRewards;
    std::vector<ItemCountEntry> extraRewards;
    QUELLMOR_FIELDS(classRewards, extraRewards)
};

/// The reward of one of the three days.
using ThreeDayTopUpReward = FirstTopUpConfig;

/// From which stage the first top-up offer shows.
struct FirstTopUpSettings {
    int requireStage = 0;
    QUELLMOR_FIELDS(requireStage)
};

/// From which stage the three-day purchase runs, for how long, and how many day cards it has.
struct ThreeDayPurchaseSettings {
    int startAtStage = 0;
    std::int64_t eventDurationMillis = 0;
    int dayCount = 0;
    QUELLMOR_FIELDS(startAtStage, eventDurationMillis, dayCount)
};

struct InvestmentPlanDefinition {
    InvestmentPlanType type{};
    std::string profit;
    std::int64_t instantValue = 0;
    int perDayValue = 0;
    Color color;
    /// The store item that buys the plan.
    std::string gameStoreItemId;
    QUELLMOR_FIELDS(type, profit, instantValue, perDayValue, color, gameStoreItemId)
};

struct GrowthPlanConfiguration {
    std::vector<ItemCountEntry> totalRewards;
    int totalAmount = 0;
    int endStage = 0;
    int startStage = 0;
    int stageStep = 0;
    /// The store item that buys the plan.
    std::string gameStoreItemId;
    QUELLMOR_FIELDS(totalRewards, totalAmount, endStage, startStage, stageStep, gameStoreItemId)
};

}  // namespace quellmor
