#pragma once

#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Reflect.h"

namespace quellmor {

QUELLMOR_ENUM(StatType, Attack, Defense, Health, AttackDistance, AttackSpeed, CritChance, BlockChance,
              EvasionChance, HitChance, CritProtect, BlockPiercing, AttackRelative, DefenseRelative,
              HealthRelative);
QUELLMOR_ENUM(StatTag, Base, CharacterStat, CharacterStatProbability);

/// How a stat is shown, and through its tags which upgrade steps apply to it.
struct StatDefinition {
    StatType type{};
    Color color;
    Color valueColor;
    std::string localizedKey;
    std::string icon;
    std::vector<StatTag> tags;
    QUELLMOR_FIELDS(type, color, valueColor, localizedKey, icon, tags)
};

/// What one upgrade level adds to every stat that carries the tag.
struct StatTagValueEntry {
    StatTag tag{};
    float value = 0;
    QUELLMOR_FIELDS(tag, value)
};

struct ItemStat;
using ItemStats = std::vector<ItemStat>;

/// One stat of an item, a skill, a soul or a fighter. All stat arithmetic works on lists of these.
struct ItemStat {
    StatType type{};
    float value = 0;
    QUELLMOR_FIELDS(type, value)

    /// One sum for each type, in the order the types first appear in a[0], b[0], a[1], b[1] and so on.
    static ItemStats Add(const ItemStats& a, const ItemStats& b);
    static ItemStats Multiply(float factor, ItemStats stats);
    /// A type with no multiplier stays as it is; one with two throws.
    static ItemStats Multiply(const ItemStats& multipliers, ItemStats stats);
    static ItemStats MultiplyStatTypes(float factor, const std::vector<StatType>& types, ItemStats stats);

    bool operator==(const ItemStat&) const = default;
};

/// A stat is plain enough to be its own form in player cards and messages.
using ItemStatDto = ItemStat;

}  // namespace quellmor
