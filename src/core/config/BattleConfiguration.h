/*
 * Plain settings records for monster scaling, class stats and the personal boss with its reward.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/stats/ItemStat.h"
#include "core/stats/PlayerClass.h"
#include "core/util/Ranges.h"

namespace quellmor {

struct MobStatsConfiguration {
    float baseStatsMultiplier = 0;
    float deltaStatsMultiplier = 0;
    float baseStatsMultiplierPerNStages = 0;
    float stageCountMultiplierIncrement = 0;
    QUELLMOR_FIELDS(baseStatsMultiplier, deltaStatsMultiplier, baseStatsMultiplierPerNStages,
                    stageCountMultiplierIncrement)
};

// GameConfiguration finds a class's record by its position in the list, not by the playerClass
// stored in it. The records must therefore stand in the order of the enum's numeric values, with
// value 1 first.
struct ClassStats {
    PlayerClass playerClass{};
    /// Added for each level.
    ItemStats deltaStats;
    ItemStats baseStats;
    QUELLMOR_FIELDS(playerClass, deltaStats, baseStats)
};

/// A class of monsters and bosses.
using ClassStatsDefinition = ClassStats;

struct RewardItem {
    std::string inventoryItemId;
    int count = 0;
    QUELLMOR_FIELDS(inventoryItemId, count)
};

struct PersonalBossConfiguration {
    std::string goldInventoryItemId;
    // An integer, unlike the float multipliers for monsters, so it can hold whole multiples only.
    std::int64_t goldAmountDamageMultiplier = 0;
    RewardItem killReward;
    ArithmeticProgression statsProgression;
    ItemStats statsPerLevelMultiplier;
    ItemStats baseBossStats;
    QUELLMOR_FIELDS(goldInventoryItemId, goldAmountDamageMultiplier, killReward, statsProgression,
                    statsPerLevelMultiplier, baseBossStats)
};

}  // namespace quellmor
