#pragma once

#include <cstdint>

#include "core/config/BattleConfiguration.h"
#include "core/items/InventoryCollection.h"
#include "core/state/HeroState.h"

namespace quellmor {

/// The personal boss's stats at a level: the base stats, each grown by its per-level multiplier times the level's
/// term of the progression. A stat without a multiplier stays as it is.
ItemStats PersonalBossStats(const PersonalBossConfiguration& configuration, int level);

/// What the blows of one fight did to the personal boss, counted before each blow takes its health.
struct FightTally {
    /// Overkill does not count. Kept wide, so that a long fight's total loses nothing.
    double totalDamage = 0;
    float bossHealth = 0;
    /// Zero until the first blow on the boss, hit or miss.
    float bossMaxHealth = 0;

    void Record(float damage, float health, float maxHealth);
    bool Struck() const { return bossMaxHealth > 0; }
    bool Killed() const { return Struck() && bossHealth <= 0; }
};

/// The gold that the damage earns, cut to a whole number and held at the 64-bit limits.
std::int64_t GoldForDamage(double damage, std::int64_t goldPerDamage);

/// An amount of a currency as items. An item counts to 32 bits, so a larger amount comes as several of them, which
/// together pay it in full.
Items CurrencyItems(const InventoryCollection& catalogue, std::string_view id, std::int64_t amount, Random& random);

/// Writes the fight's outcome into the saved boss and returns what it pays: the gold for the damage and, when the
/// boss fell, the kill reward, after which the next fight meets a boss one level stronger at full health. A fight
/// without a blow on the boss leaves it as it was.
Items SettleFight(PersonalBossState& boss, const FightTally& tally, const PersonalBossConfiguration& configuration,
                  const InventoryCollection& catalogue, Random& random);

}  // namespace quellmor
