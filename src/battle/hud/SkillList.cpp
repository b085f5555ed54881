/*
 * Fits the rows to a new list of skills by reusing them in order, spawning what is missing and
 * destroying the rest, then tells the listeners.
 */
#include "battle/hud/SkillList.h"

namespace quellmor {

void SkillList::SetSkillDefinitions(std::vector<SkillDefinition> definitions) {
    // The rows hold pointers into this vector, so the loop below must rebind each one that stays.
    _definitions = std::move(definitions);
    // Empty handles go first, so that the indexes below count usable rows.
    std::erase_if(skillComponents, std::logical_not{});
    for (std::size_t i = 0; i < _definitions.size(); ++i) {
        if (i == skillComponents.size())
            skillComponents.emplace_back(Owner().Spawn(skillRowTemplate).Require<SkillItemComponent>());
        skillComponents[i]->SetSkillDefinition(_definitions[i]);
    }
    for (std::size_t i = _definitions.size(); i < skillComponents.size(); ++i)
        skillComponents[i]->Owner().Destroy();
    skillComponents.resize(std::min(skillComponents.size(), _definitions.size()));
    onListUpdated.Raise(skillComponents);
}

}  // namespace quellmor
