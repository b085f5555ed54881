/*
 * Links the slots of the skill bar to the hero's skill runner, the bag and the hero's death. Slots
 * are kept by skill id: the potions from OnCreate on, the class's skill once the first hero has
 * named it. Taps go out through TriggerSkill; the runner's events come back with an id that finds
 * the slot to change, and an id without a slot is ignored.
 */
#include "battle/hud/SkillController.h"

#include <stdexcept>

#include "battle/skills/AutoSkillAction.h"
#include "core/events/GameEventsHandler.h"
#include "core/rules/OfflineGameService.h"

namespace quellmor {

// Until a hero comes, no slot can be used.
void SkillController::OnCreate() {
    GameEventsHandler::Instance(*this).OnGameLoaded(*this, &SkillController::OnGameLoaded);
    for (const Handle<SupplySkillItemComponent>& slot : supplySkills) {
        Register(slot->inventoryItemId, *slot);
        slot->onUse.Add(*this, &SkillController::TriggerSkill);
        slot->EnableInteractions(false);
    }
    if (!activeSkill) return;
    // Not registered yet, because its id is known only when a hero comes.
    activeSkill->onUse.Add(*this, &SkillController::TriggerSkill);
    activeSkill->EnableInteractions(false);
}

void SkillController::OnGameLoaded() {
    for (const Handle<SupplySkillItemComponent>& slot : supplySkills) slot->SetItem(TotalOf(slot->inventoryItemId));
}

void SkillController::OnPlayerCreated(PlayerContext& playerContext) {
    PlayerAI& hero = *playerContext.playerAI;
    _hero = hero;
    AutoSkillAction& runner = *hero.autoSkillAction;
    runner.onSkillActivated.Add(*this, &SkillController::SkillActivated);
    runner.onSkillDeActivated.Add(*this, &SkillController::SkillDeActivated);
    runner.onUpdateCooldown.Add(*this, &SkillController::UpdateCooldown);
    runner.onSkillReset.Add(*this, &SkillController::SkillReset);
    hero.onAliveStatusChanged.Add(*this, &SkillController::PlayerAliveStatusChanged);
    // Has to come before the loop: it registers the class's slot, which would otherwise stay
    // switched off for the first hero.
    UpdateActiveSkill(hero);
    for (const auto& [skillId, slot] : _skillComponents) {
        // A skill still running when the last hero fell would leave its slot refusing taps.
        slot->SkillReset();
        slot->EnableInteractions(true);
    }
}

// The class cannot change within a scene, so the first hero decides.
void SkillController::UpdateActiveSkill(PlayerAI& hero) {
    // Later heroes stop here; registering the same id again would throw.
    if (!activeSkill || activeSkill->GetSkillDefinition()) return;
    const SkillDefinition& definition = hero.autoSkillAction->ActiveSkillDefinition();
    activeSkill->SetSkillDefinition(definition);
    Register(definition.id, *activeSkill);
}

void SkillController::PlayerAliveStatusChanged(AliveStatus status) {
    if (status != AliveStatus::Dead) return;
    for (const auto& [skillId, slot] : _skillComponents) slot->EnableInteractions(false);
}

void SkillController::SkillActivated(const SkillDefinition& definition) {
    if (SkillComponent* slot = SlotOf(definition.id)) slot->SkillActivated();
}

void SkillController::SkillDeActivated(const SkillDefinition& definition) {
    if (SkillComponent* slot = SlotOf(definition.id)) slot->SkillDeActivated();
}

void SkillController::SkillReset(const SkillDefinition& definition) {
    if (SkillComponent* slot = SlotOf(definition.id)) slot->SkillReset();
}

void SkillController::UpdateCooldown(const Cooldown& cooldown) {
    if (SkillComponent* slot = SlotOf(cooldown.definition->id)) slot->UpdateCooldown(cooldown);
}

void SkillController::UpdateItem(const ItemPtr& item) {
    for (const Handle<SupplySkillItemComponent>& slot : supplySkills) {
        if (slot->inventoryItemId != item->id) continue;
        ItemPtr total = TotalOf(item->id);
        // Going from 3 potions to 2 changes only the number. The first potion, or the loss of the
        // last, goes through SetItem, which may be given null.
        if (total && slot->GetItem()) {
            slot->UpdateCount(total->count);
        } else {
            slot->SetItem(std::move(total));
        }
    }
}

void SkillController::TriggerSkill(const std::string& skillId) {
    // The hero may be gone while the bar remains; a tap then does nothing.
    if (PlayerAI* hero = _hero.Get(); hero && hero->autoSkillAction) hero->autoSkillAction->TriggerSkill(skillId);
}

void SkillController::Register(const std::string& skillId, SkillComponent& slot) {
    // The map holds one slot for each id, so a second one would never hear from the runner.
    if (!_skillComponents.emplace(skillId, slot).second)
        throw std::logic_error("Two slots of the skill bar are given " + skillId);
}

SkillComponent* SkillController::SlotOf(const std::string& skillId) const {
    const auto found = _skillComponents.find(skillId);
    return found == _skillComponents.end() ? nullptr : found->second.Get();
}

ItemPtr SkillController::TotalOf(const std::string& itemId) const {
    return InventoryCollection::Count(
        OfflineGameService::Instance(*this).gameState.playerInventoryCollection.FindById(itemId));
}

}  // namespace quellmor
