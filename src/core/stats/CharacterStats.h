#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/stats/Effects.h"
#include "core/stats/ItemStat.h"
#include "core/stats/PlayerClass.h"

namespace quellmor {

QUELLMOR_ENUM(AliveStatus, Alive, Dead);

/// The stat block of one fighter, which combat reads and changes in place. Chances are percentage points.
struct CharacterStats {
    float attackRadius = 0;
    /// The interval between basic attacks.
    float attackSpeed = 0;
    float movementSpeed = 0;
    AliveStatus status{};
    float attack = 0;
    float defense = 0;
    float health = 0;
    float maxHealth = 0;
    float critChance = 0;
    float critProtect = 0;
    float blockChance = 0;
    float blockPiercing = 0;
    float evasionChance = 0;
    float hitChance = 0;
    /// These three are factors, neutral at 1.
    float attackMultiplier = 0;
    float defenseMultiplier = 0;
    float healthMultiplier = 0;
    /// These two are fractions gained, neutral at 0.
    float attackSpeedMultiplier = 0;
    float movementSpeedMultiplier = 0;
    bool hasDebufImmunity = false;
    float energy = 0;
    PlayerType playerType{};
    PlayerClass playerClass{};
    std::map<std::string, CharacterEffect> effects;
    std::vector<EffectTrigger> effectTriggers;
    QUELLMOR_FIELDS(attackRadius, attackSpeed, movementSpeed, status, attack, defense, health, maxHealth,
                    critChance, critProtect, blockChance, blockPiercing, evasionChance, hitChance, attackMultiplier,
                    defenseMultiplier, healthMultiplier, attackSpeedMultiplier, movementSpeedMultiplier,
                    hasDebufImmunity, energy, playerType, playerClass, effects, effectTriggers)

    /// A block at full health from stats that are merged by type. Kind, reach and speeds are left to the caller.
    static CharacterStats Of(const ItemStats& stats);
    /// A copy without the immunity and the triggers, which belong to the one fighter.
    static CharacterStats Clone(const CharacterStats& source);
};

namespace Utils {

/// Takes over the weapon's attack speed and reach, where it has them.
void UpdateAttackStats(const ItemStats& weaponStats, CharacterStats& stats);

}  // namespace Utils

}  // namespace quellmor
