#pragma once

#include "battle/fighters/BaseCharacter.h"
#include "core/rules/OfflineGameService.h"

namespace quellmor {

/// Shows over a fighter the name of a worn scroll's effect as it sets in, so that the player sees the scroll at
/// work: a buff over the hero, a debuff over the enemy it strikes.
class KnowledgeEffectNotice final : public Component {
public:
    explicit KnowledgeEffectNotice(OfflineGameService& rules) : _rules(rules) {}

    void OnEffectTriggered(bool isPositive, BaseCharacter& fighter, const CharacterEffect& effect);

    void OnCreate() override;

private:
    /// The effect comes from a scroll that the hero wears.
    bool IsWorn(const std::string& effectId) const;

    OfflineGameService& _rules;
};

}  // namespace quellmor
