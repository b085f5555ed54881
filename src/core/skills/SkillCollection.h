#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/stats/ItemStat.h"
#include "core/stats/PlayerClass.h"

namespace quellmor {

QUELLMOR_ENUM(SkillAbilityType, Duration, DamageMultiplier, Stats);

/// One thing that a skill does, growing with its level.
struct SkillAbility {
    SkillAbilityType type{};
    float baseValue = 0;
    float incrementPerLevel = 0;
    /// Only for the type Stats.
    StatType stat{};
    QUELLMOR_FIELDS(type, baseValue, incrementPerLevel, stat)

    float ValueAt(int level) const { return baseValue + incrementPerLevel * static_cast<float>(level); }
};

struct SkillDefinition {
    std::string id;
    /// The text has one placeholder for each ability.
    std::string localizationDescriptionKey;
    std::string localizationNameKey;
    /// Fired from the skill bar; a passive skill only adds stats.
    bool active = false;
    std::string icon;
    PlayerClass playerClass{};
    /// In seconds; 0 for an instant skill.
    float duration = 0;
    float cooldown = 0;
    float energyCost = 0;
    float range = 0;
    std::vector<SkillAbility> abilities;
    QUELLMOR_FIELDS(id, localizationDescriptionKey, localizationNameKey, active, icon, playerClass, duration,
                    cooldown, energyCost, range, abilities)
};

struct SkillState {
    std::string id;
    int level = 0;
    QUELLMOR_FIELDS(id, level)

    static SkillState Default(std::string id) { return {std::move(id)}; }
};

/// The skills of all classes, in the order they are shown.
struct SkillCollection {
    /// The icon frame of passive skills, then that of active ones.
    std::vector<std::string> frames;
    std::vector<SkillDefinition> skillDefinitions;
    QUELLMOR_FIELDS(frames, skillDefinitions)

    std::vector<SkillDefinition> Find(PlayerClass playerClass) const;
    /// Throws unless exactly one skill has the id.
    const SkillDefinition& Find(std::string_view id) const;
    /// One stat for each Stats ability, not merged by type; none for an unknown skill.
    ItemStats FindSkillStats(const SkillState& state) const;
};

}  // namespace quellmor
