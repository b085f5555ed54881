/*
 * Answers questions about the skill list: which skills a class has, which skill has an id, and
 * which stats a learned skill gives at its level.
 */
#include "core/skills/SkillCollection.h"

#include <fmt/core.h>

#include "core/util/Collections.h"

namespace quellmor {

std::vector<SkillDefinition> SkillCollection::Find(PlayerClass playerClass) const {
    return Utils::Filter(skillDefinitions,
                         [&](const SkillDefinition& skill) { return skill.playerClass == playerClass; });
}

const SkillDefinition& SkillCollection::Find(std::string_view id) const {
    // Counting the whole list catches a duplicate as well as a missing id, so the search below is
    // sure to find its entry.
    const auto matches = std::ranges::count(skillDefinitions, id, &SkillDefinition::id);
    if (matches != 1) throw std::invalid_argument(fmt::format("There are {} skills with the id {}", matches, id));
    return *Utils::Find(skillDefinitions, id, &SkillDefinition::id);
}

ItemStats SkillCollection::FindSkillStats(const SkillState& state) const {
    const SkillDefinition* skill = Utils::Find(skillDefinitions, state.id, &SkillDefinition::id);
    if (!skill) return {};
    ItemStats stats;
    for (const SkillAbility& ability : skill->abilities) {
        // With baseValue 10 and incrementPerLevel 2, level 3 gives 16. Abilities of other types
        // are skipped.
        if (ability.type == SkillAbilityType::Stats) stats.push_back({ability.stat, ability.ValueAt(state.level)});
    }
    return stats;
}

}  // namespace quellmor
