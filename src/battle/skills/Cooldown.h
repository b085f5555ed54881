#pragma once

#include <algorithm>

#include "core/skills/SkillCollection.h"

namespace quellmor {

/// A skill that is cooling down. Its time counts up in fixed steps to the definition's cooldown.
struct Cooldown {
    float time = 0;
    const SkillDefinition* definition = nullptr;

    /// From 0 as it starts to 1 as it ends.
    float Fraction() const { return definition->cooldown > 0 ? std::min(time / definition->cooldown, 1.0f) : 1; }
};

}  // namespace quellmor
