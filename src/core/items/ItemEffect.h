#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/items/ItemTypes.h"
#include "core/stats/Effects.h"

namespace quellmor {

/// Duration is in seconds, TriggerProbability a fraction from 0 to 1.
QUELLMOR_ENUM(ItemEffectPropertyType, TriggerProbability, Duration, BaseValue, DeltaValue);

/// What an effect changes and what sets it off. Its name is its id.
struct ItemEffectDefinition {
    std::string name;
    ItemEffectType type{};
    EffectTriggerType triggerType{};
    std::vector<EffectPropertyType> propertyTypes;
    QUELLMOR_FIELDS(name, type, triggerType, propertyTypes)
};

struct ItemEffectProperty {
    ItemEffectPropertyType type{};
    float value = 0;
    QUELLMOR_FIELDS(type, value)
};

/// How strong the effects of one quality are.
struct ItemEffectData {
    Quality quality{};
    std::vector<ItemEffectProperty> properties;
    QUELLMOR_FIELDS(quality, properties)

    /// 0 for a property that is not listed.
    float GetPropertyValue(ItemEffectPropertyType type) const;
};

struct ItemEffectIcon {
    EffectPropertyType effectPropertyType{};
    std::string icon;
    QUELLMOR_FIELDS(effectPropertyType, icon)
};

/// The buff or debuff of a knowledge scroll. Other items carry an empty one, whose operations throw.
struct ItemEffect {
    std::optional<ItemEffectDefinition> effectDefinition;
    std::optional<ItemEffectData> effectData;

    /// The definition's name, or an empty text.
    std::string Id() const { return effectDefinition ? effectDefinition->name : std::string(); }
    std::vector<EffectProperty> GetEffectProperties(int level) const;
    EffectTrigger GetEffectTrigger(int level) const;
};

}  // namespace quellmor
