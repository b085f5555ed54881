#pragma once

#include <vector>

#include "battle/hud/SkillItemComponent.h"

namespace quellmor {

/// The skills of a class, one row each, as the class selection screen lists them. Rows are made from the template
/// under the list's own object and kept for the next list.
class SkillList final : public Component {
public:
    /// A row with a SkillItemComponent, such as ui::SkillRow.
    ObjectTemplate skillRowTemplate;
    std::vector<Handle<SkillItemComponent>> skillComponents;
    Event<const std::vector<Handle<SkillItemComponent>>&> onListUpdated;

    /// The rows show the list's own copies.
    void SetSkillDefinitions(std::vector<SkillDefinition> definitions);

private:
    std::vector<SkillDefinition> _definitions;
};

}  // namespace quellmor
