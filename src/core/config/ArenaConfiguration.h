/*
 * Plain settings records for two kinds of arena, with every number at zero until it is filled in.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Reflect.h"

namespace quellmor {

// Prices and gold amounts are 64-bit integers, but the multipliers are floats. Multiplying the two
// directly gives a float, which is no longer exact for every whole number above 16,777,216.
struct DuelArenaConfiguration {
    float leagueMatchingStep = 0;
    std::int64_t duelAttemptPrice = 0;
    int maxAttempts = 0;
    std::int64_t lostGoldAmount = 0;
    std::int64_t winnerGoldAmount = 0;
    float baseWin = 0;
    float potContribution = 0;
    float winnerMultiplier = 0;
    float lostMultiplier = 0;
    float emblemPointsMultiplier = 0;
    QUELLMOR_FIELDS(leagueMatchingStep, duelAttemptPrice, maxAttempts, lostGoldAmount, winnerGoldAmount, baseWin,
                    potContribution, winnerMultiplier, lostMultiplier, emblemPointsMultiplier)
};

// Has no fixed gold amounts, only pairs of multipliers for the winner and the default case. One
// left at 0 turns whatever it scales into 0.
struct ControlPointArenaConfiguration {
    float leagueMatchingStep = 0;
    int maxAttempts = 0;
    float goldWinnerMultiplier = 0;
    float goldDefaultMultiplier = 0;
    float expWinnerMultiplier = 0;
    float expDefaultMultiplier = 0;
    float arenaCoinsWinnerMultiplier = 0;
    float arenaCoinsDefaultMultiplier = 0;
    std::vector<std::string> winnerGrantItems;
    QUELLMOR_FIELDS(leagueMatchingStep, maxAttempts, goldWinnerMultiplier, goldDefaultMultiplier,
                    expWinnerMultiplier, expDefaultMultiplier, arenaCoinsWinnerMultiplier,
                    arenaCoinsDefaultMultiplier, winnerGrantItems)
};

}  // namespace quellmor
