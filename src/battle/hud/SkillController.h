#pragma once

#include <map>
#include <vector>

#include "battle/hud/SkillItemComponent.h"
#include "battle/hud/SupplySkillItemComponent.h"
#include "battle/spawning/TeamContexts.h"

namespace quellmor {

class AutoSkillAction;

/// The skill bar: the slot of the class's skill and those of the potions. It passes taps on to the hero's skill
/// runner, and follows the runner, the hero's death and the potions in the bag. Every new hero takes it over.
class SkillController final : public Component {
public:
    /// Given the class's skill by the first hero.
    Handle<SkillItemComponent> activeSkill;
    std::vector<Handle<SupplySkillItemComponent>> supplySkills;

    void OnPlayerCreated(PlayerContext& playerContext);
    void UpdateActiveSkill(PlayerAI& hero);
    void PlayerAliveStatusChanged(AliveStatus status);
    void SkillActivated(const SkillDefinition& definition);
    void SkillDeActivated(const SkillDefinition& definition);
    void SkillReset(const SkillDefinition& definition);
    void UpdateCooldown(const Cooldown& cooldown);
    /// An item of the bag was awarded or removed.
    void UpdateItem(const ItemPtr& item);
    /// Queues a use with the hero's runner.
    void TriggerSkill(const std::string& skillId);

    void OnCreate() override;

private:
    void OnGameLoaded();
    void Register(const std::string& skillId, SkillComponent& slot);
    SkillComponent* SlotOf(const std::string& skillId) const;
    ItemPtr TotalOf(const std::string& itemId) const;

    std::map<std::string, Handle<SkillComponent>> _skillComponents;
    Handle<PlayerAI> _hero;
};

}  // namespace quellmor
