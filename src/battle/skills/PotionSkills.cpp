/*
 * Decides when a potion is drunk, drinks it and ends the use one frame later. ShouldPlay compares
 * the hero's stats with the player's thresholds and may order a purchase, while OnEnable checks
 * the stock again, removes one potion and applies it. The two subclasses supply only the
 * threshold, the purchase switch and the effect.
 */
#include "battle/skills/PotionSkills.h"

#include "battle/skills/AutoSkillAction.h"
#include "battle/skills/EnergyController.h"
#include "core/rules/OfflineGameService.h"

namespace quellmor {

bool PotionSkill::ShouldPlay(CharacterActionContext&) {
    if (!IsAlive() || !player->autoBattleSettings) return false;
    const ItemPtr total = OwnedTotal();
    const bool owned = total && total->count > 0;
    const AutoBattleSettings& settings = *player->autoBattleSettings;
    const bool low = IsLow(player->stats, settings);
    // Asked again at every look while the hero stays low; what is bought now is drunk at a later one.
    if (low && !owned && AutoBuy(settings))
        OfflineGameService::Instance(*this).PurchaseItem(skillId, false, false, false);
    // The stock counted before the purchase decides, so a look that buys a potion still answers
    // no.
    return owned && low;
}

ItemPtr PotionSkill::OwnedTotal() const {
    if (!player || !player->inventoryCollection) return nullptr;
    return InventoryCollection::Count(player->inventoryCollection->FindById(skillId));
}

void PotionSkill::OnEnable() {
    // A replay counts as drunk from the start, because the stock is checked only on the owner's
    // side.
    bool drunk = !isMine;
    if (isMine) {
        // The stock is looked up at the drink itself: what was found when the potion was chosen may be gone.
        const ItemPtr stock = OwnedTotal();
        drunk = stock && stock->count > 0;
        if (drunk) {
            onEnable.Raise();
            OfflineGameService::Instance(*this).RemoveItems(skillId, 1, true);
        }
    }
    if (drunk && player) {
        Drink();
        Object& shown = player->Owner().Spawn(
            [this](Object& object) { object.Add<ParticleEffect>(effect, ParticleEffect::Ending::Destroy); });
        shown.position = offset;
        PlaySound("PotionDrink");
    }
    StartRoutine(EndAfterFrame(drunk));
}

Routine PotionSkill::EndAfterFrame(bool drunk) {
    co_await EndOfFrame;
    if (isMine && autoSkillAction) {
        if (drunk) {
            autoSkillAction->DeActivate(*definition);
        } else {
            // With nothing drunk the use is cancelled instead of finished, as DeActivate is kept
            // for a real drink.
            autoSkillAction->Cancel(*definition);
        }
    }
    Owner().SetActive(false);
}

bool HealthPotionSkill::IsLow(const CharacterStats& stats, const AutoBattleSettings& settings) const {
    // The threshold itself counts as low: at 0.5, a hero with 100 of 200 health drinks. The first
    // test keeps a zero maximum out of the division.
    return stats.maxHealth > 0 && settings.healthPotionUsePercentage >= stats.health / stats.maxHealth;
}

void HealthPotionSkill::Drink() {
    OfflineGameService::Instance(*this).PerformHeal(player->stats.maxHealth * healthPercentage, *player);
}

bool EnergyPotionSkill::IsLow(const CharacterStats& stats, const AutoBattleSettings& settings) const {
    return settings.energyPotionUsePercentage >= stats.energy / EnergyController::MaxEnergyLimit;
}

void EnergyPotionSkill::Drink() {
    // Energy is added only for the owner's potion, and AddEnergy caps it, so 70 plus 50 ends at
    // 100.
    if (isMine) player->energyController->AddEnergy(energy);
}

}  // namespace quellmor
