/*
 * Holds the saved records about purchases and offers: open orders, premium time, limited offers,
 * and the investment and growth plans. Most of them pair a time with a RewardStatus, which starts
 * as None.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/config/OfferConfiguration.h"
#include "core/state/RewardState.h"

namespace quellmor {

/// A web-shop order that is not completed yet.
struct TrackingOrder {
    int orderId = 0;
    std::string itemId;
    QUELLMOR_FIELDS(orderId, itemId)
};

struct PremiumState {
    // Premium is active while this lies after the current time, so the default of 0 means no
    // premium.
    std::int64_t endTimeMillis = 0;
    QUELLMOR_FIELDS(endTimeMillis)
};

struct ThreeDayPurchaseData {
    std::string itemId;
    std::int64_t time = 0;
    RewardStatus status{};
    QUELLMOR_FIELDS(itemId, time, status)
};

struct ThreeDayPurchase {
    std::int64_t eventEndTime = 0;
    std::vector<ThreeDayPurchaseData> purchases;
    QUELLMOR_FIELDS(eventEndTime, purchases)
};

struct FirstTopUpState {
    RewardStatus status{};
    QUELLMOR_FIELDS(status)
};

// Each reward has its own time and status, so the rewards of one plan can be in different states.
struct InvestmentPlanReward {
    std::int64_t expectedClaimTime = 0;
    RewardStatus status{};
    QUELLMOR_FIELDS(expectedClaimTime, status)
};

struct InvestmentPlanState {
    InvestmentPlanType activePlanType{};
    std::vector<InvestmentPlanReward> rewardStatusList;
    QUELLMOR_FIELDS(activePlanType, rewardStatusList)
};

struct InvestmentPlanHistory {
    InvestmentPlanType type{};
    std::int64_t completeTime = 0;
    QUELLMOR_FIELDS(type, completeTime)
};

struct GrowthPlanState {
    std::int64_t purchaseTime = 0;
    // Claims are kept here as item entries, not as a status for each reward as in the investment
    // plan.
    std::vector<ItemCountEntry> claimedRewards;
    QUELLMOR_FIELDS(purchaseTime, claimedRewards)
};

}  // namespace quellmor
