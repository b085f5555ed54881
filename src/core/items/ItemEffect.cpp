/*
 * Turns an item's effect definition and the strength data of its quality into the properties and
 * the trigger that apply at a given level.
 */
#include "core/items/ItemEffect.h"

#include "core/util/Collections.h"
#include "core/util/Rounding.h"

namespace quellmor {

float ItemEffectData::GetPropertyValue(ItemEffectPropertyType type) const {
    const ItemEffectProperty* property = Utils::Find(properties, type, &ItemEffectProperty::type);
    return property ? property->value : 0;
}

std::vector<EffectProperty> ItemEffect::GetEffectProperties(int level) const {
    if (!effectDefinition || !effectData) throw std::logic_error("The item has no effect");
    // The value grows linearly: a base of 5 and a delta of 2 give 11 at level 3. An unlisted
    // property counts as 0.
    const float value =
        effectData->GetPropertyValue(ItemEffectPropertyType::BaseValue) +
        effectData->GetPropertyValue(ItemEffectPropertyType::DeltaValue) * static_cast<float>(level);
    return Utils::Map(effectDefinition->propertyTypes, [&](EffectPropertyType type) {
        return EffectProperty{type, value};
    });
}

EffectTrigger ItemEffect::GetEffectTrigger(int level) const {
    // This call comes first because it throws when either half is absent, which makes the
    // dereferences below valid. The duration goes from seconds to thousandths, so 1.5 becomes
    // 1500.
    std::vector<EffectProperty> properties = GetEffectProperties(level);
    return {.type = effectDefinition->triggerType,
            .itemEffectType = effectDefinition->type,
            .probability = effectData->GetPropertyValue(ItemEffectPropertyType::TriggerProbability),
            .properties = std::move(properties),
            .duration = Utils::RoundToLong(effectData->GetPropertyValue(ItemEffectPropertyType::Duration) * 1000),
            .effectId = effectDefinition->name};
}

}  // namespace quellmor
