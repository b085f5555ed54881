/*
 * Builds and copies the stat blocks that combat works on. A block starts from a merged stat list,
 * which leaves attack speed and radius at 0 until a weapon's stats are applied on top.
 */
#include "core/stats/CharacterStats.h"

#include "core/util/Collections.h"

namespace quellmor {

CharacterStats CharacterStats::Of(const ItemStats& stats) {
    using enum StatType;
    // Indexing the map yields 0 for a type that the list lacks, so a list without CritChance gives
    // a chance of 0.
    auto values = Utils::AsMap(stats, &ItemStat::type, &ItemStat::value);
    return {.attack = values[Attack],
            .defense = values[Defense],
            .health = values[Health],
            .maxHealth = values[Health],
            .critChance = values[CritChance],
            .critProtect = values[CritProtect],
            .blockChance = values[BlockChance],
            .blockPiercing = values[BlockPiercing],
            .evasionChance = values[EvasionChance],
            .hitChance = values[HitChance],
            .attackMultiplier = 1,
            .defenseMultiplier = 1,
            .healthMultiplier = 1};
}

CharacterStats CharacterStats::Clone(const CharacterStats& source) {
    CharacterStats clone = source;
    clone.hasDebufImmunity = false;
    // Effects already running stay in the copy, and the source keeps its own triggers.
    clone.effectTriggers.clear();
    return clone;
}

void Utils::UpdateAttackStats(const ItemStats& weaponStats, CharacterStats& stats) {
    if (const ItemStat* speed = Find(weaponStats, StatType::AttackSpeed, &ItemStat::type))
        stats.attackSpeed = speed->value;
    if (const ItemStat* reach = Find(weaponStats, StatType::AttackDistance, &ItemStat::type))
        stats.attackRadius = reach->value;
}

}  // namespace quellmor
