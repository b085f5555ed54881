/*
 * Computes what levels cost and fills the texts that describe them. Experience grows by a constant
 * factor per level, while skill prices grow in proportion to the level. Descriptions pass their
 * values by position, so the order of the arguments must match the localized texts.
 */
#include "core/rules/OfflineGameService.h"
#include "core/util/Collections.h"
#include "core/util/Rounding.h"

namespace quellmor {

// With expB 100 and expQ 1.5, level 1 gives 100 and level 3 gives 100 * 1.5 * 1.5 = 225.
float OfflineGameService::GetLevelExperience(float level) const {
    return gameConfiguration.expB * std::pow(gameConfiguration.expQ, level - 1);
}

std::int64_t OfflineGameService::GetSkillUpgradePrice(int level) const {
    return SaturatingMultiply(gameConfiguration.skillUpgradeBasePrice, level);
}

SkillState OfflineGameService::LevelUpSkill(const std::string& skillId) {
    SkillState* skill = Utils::Find(gameState.skillStates, skillId, &SkillState::id);
    // A skill without a state gets the default one first and is then raised like any other.
    if (!skill) skill = &gameState.skillStates.emplace_back(SkillState::Default(skillId));
    skill->level = SaturatingAdd(skill->level, 1);
    return *skill;
}

std::string OfflineGameService::GetSkillDescription(const SkillDefinition& skill, int level) const {
    const auto shownValue = [level](const SkillAbility& ability) -> TextArgument {
        const float value = ability.ValueAt(level);
        // A multiplier of 1.25 is shown as 125; other abilities show their plain value.
        if (ability.type == SkillAbilityType::DamageMultiplier) return RoundToInt(value * 100);
        return value;
    };
    return localization.GetLocalized(skill.localizationDescriptionKey, Utils::Map(skill.abilities, shownValue));
}

std::string OfflineGameService::GetKnowledgeDescription(const Item& scroll) const {
    const ItemEffect& effect = scroll.itemEffect;
    const std::vector<EffectProperty> properties = effect.GetEffectProperties(scroll.level);
    const auto percent = [](float fraction) { return Utils::Round(fraction * 100); };

    // Probability comes first, then duration, then the properties in their own order. The duration
    // is not a fraction, so it is not turned into a percentage.
    TextArguments arguments{
        percent(effect.effectData->GetPropertyValue(ItemEffectPropertyType::TriggerProbability)),
        effect.effectData->GetPropertyValue(ItemEffectPropertyType::Duration)};
    for (const EffectProperty& property : properties) arguments.emplace_back(percent(property.value));
    return localization.GetLocalized("Effects." + effect.Id(), arguments);
}

}  // namespace quellmor
