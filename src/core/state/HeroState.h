/*
 * Holds the saved records about the hero: game settings, stat levels, knowledge search counters,
 * exchange offers, blacksmith switches and the personal boss. The defaults given here serve
 * objects built in code, while a field missing from a save reads as zero. Where zero is no valid
 * value, a record needs a step such as PersonalBossState::Of after loading.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "core/items/ItemTypes.h"
#include "core/stats/ItemStat.h"
#include "core/text/Localization.h"

namespace quellmor {

struct PlayerGameSettings {
    Language language{};
    bool autoUseSkills = false;
    float healthPotionUsePercentage = 0;
    float energyPotionUsePercentage = 0;
    bool autoBuyHealthPotion = false;
    bool autoBuyEnergyPotion = false;
    // A save that lacks this field gives 0, not this default.
    float musicVolume = 0.5f;
    float fxVolume = 0.5f;
    QUELLMOR_FIELDS(language, autoUseSkills, healthPotionUsePercentage, energyPotionUsePercentage,
                    autoBuyHealthPotion, autoBuyEnergyPotion, musicVolume, fxVolume)
};

struct HeroStatState {
    StatType type{};
    // A bare record has level 0, whereas Default starts the stat at level 1.
    std::int64_t level = 0;
    QUELLMOR_FIELDS(type, level)

    static HeroStatState Default(StatType type) { return {type, 1}; }
};

struct KnowledgeSearchState {
    int todayFreeTriesCount = 0;
    std::int64_t totalOnlineTimeMillis = 0;
    int totalBronzeTriesCount = 0;
    int totalSilverTriesCount = 0;
    int totalGoldTriesCount = 0;
    QUELLMOR_FIELDS(todayFreeTriesCount, totalOnlineTimeMillis, totalBronzeTriesCount, totalSilverTriesCount,
                    totalGoldTriesCount)
};

/// One of today's offers of the resource exchange.
struct ExchangeItemDefinition {
    int grade = 0;
    // An offer can ask for several kinds of item but gives a single reward entry.
    std::vector<ItemCountEntry> requiredItems;
    ItemCountEntry rewardItem;
    QUELLMOR_FIELDS(grade, requiredItems, rewardItem)
};

struct BlacksmithState {
    bool autoFuse = false;
    bool autoUpgrade = false;
    QUELLMOR_FIELDS(autoFuse, autoUpgrade)
};

struct PersonalBossState {
    // Must stay above 0 in play, because GameState::Load takes 0 or less for a missing record and
    // replaces the health too: level 0 with health 0.4 becomes level 1 with health 0.
    int level = 1;
    /// From 0 to 1.
    float bossHealthPercentage = 0;
    QUELLMOR_FIELDS(level, bossHealthPercentage)

    static PersonalBossState Default() { return {}; }
    /// The default stands in for a record that a save lacked, which reads as level 0.
    static PersonalBossState Of(const PersonalBossState& saved) { return saved.level > 0 ? saved : Default(); }
};

}  // namespace quellmor
