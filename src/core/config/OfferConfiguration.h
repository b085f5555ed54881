#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/items/ItemTypes.h"
#include "core/stats/PlayerClass.h"
#include "platform/base/Color.h"

namespace quellmor {

QUELLMOR_ENUM(InvestmentPlanType, None, SmallGem, MediumGem, BigGem);
QUELLMOR_ENUM(SpecialEventType, ThreeDayTopUp, FirstTopUp, Investment, GrowthPlan, SpecialOffers);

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

struct InvestmentPlanDefinition {
    InvestmentPlanType type{};
    std::string profit;
    std::int64_t instantValue = 0;
    int perDayValue = 0;
    Color color;
    QUELLMOR_FIELDS(type, profit, instantValue, perDayValue, color)
};

struct GrowthPlanConfiguration {
    std::vector<ItemCountEntry> totalRewards;
    int totalAmount = 0;
    int endStage = 0;
    int startStage = 0;
    int stageStep = 0;
    QUELLMOR_FIELDS(totalRewards, totalAmount, endStage, startStage, stageStep)
};

struct SpecialEventData {
    SpecialEventType type{};
    std::int64_t endTime = 0;
    QUELLMOR_FIELDS(type, endTime)
};

}  // namespace quellmor
