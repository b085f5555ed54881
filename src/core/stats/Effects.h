#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Reflect.h"

namespace quellmor {

QUELLMOR_ENUM(ItemEffectType, StatBuff, StatDeBuff);
QUELLMOR_ENUM(EffectTriggerType, OwnCritHit, OwnHitBlocked, OwnMissedHit, EnemyCritHit, EnemyHitBlocked,
              EnemyMissedHit);
QUELLMOR_ENUM(EffectPropertyType, IncreaseAttackMultiplier, IncreaseDefenseMultiplier, IncreaseHealthMultiplier,
              DecreaseAttackMultiplier, DecreaseDefenseMultiplier, DecreaseHealthMultiplier, IncreaseCritChance,
              IncreaseCritProtect, IncreaseBlockChance, IncreaseBlockPiercing, IncreaseEvasionChance,
              IncreaseHitChance, DecreaseCritChance, DecreaseCritProtect, DecreaseBlockChance,
              DecreaseBlockPiercing, DecreaseEvasionChance, DecreaseHitChance, IncreaseAttackSpeed,
              DecreaseAttackSpeed);

struct EffectProperty {
    EffectPropertyType type{};
    float value = 0;
    QUELLMOR_FIELDS(type, value)

    bool operator==(const EffectProperty&) const = default;
};

/// A buff or a debuff that is running on a fighter.
struct CharacterEffect {
    std::string id;
    std::vector<EffectProperty> properties;
    /// Whether its changes are in the fighter's stats at the moment.
    bool activated = false;
    std::int64_t endTime = 0;
    std::int64_t startTime = 0;
    ItemEffectType effectType{};
    QUELLMOR_FIELDS(id, properties, activated, endTime, startTime, effectType)
};

/// The chance, given by an equipped scroll, that a certain kind of blow starts an effect.
struct EffectTrigger {
    EffectTriggerType type{};
    ItemEffectType itemEffectType{};
    /// From 0 to 1.
    float probability = 0;
    std::vector<EffectProperty> properties;
    /// In milliseconds.
    std::int64_t duration = 0;
    std::string effectId;
    QUELLMOR_FIELDS(type, itemEffectType, probability, properties, duration, effectId)
};

}  // namespace quellmor
