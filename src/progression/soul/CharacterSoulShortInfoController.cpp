/*
 * Keeps the orb of the soul's tier lit, on request and after each evolution while its owner is
 * active.
 */
#include "progression/soul/CharacterSoulShortInfoController.h"

#include "progression/soul/SoulController.h"

namespace quellmor {

void ShowOrb(const std::vector<Handle<Object>>& orbs, int tierIndex) {
    for (std::size_t tier = 0; tier < orbs.size(); ++tier) {
        // Compares signed with unsigned by value, so an index of -1 matches no orb and all go
        // dark.
        if (orbs[tier]) orbs[tier]->SetActive(std::cmp_equal(tier, tierIndex));
    }
}

void CharacterSoulShortInfoController::OnCreate() {
    if (!soulController) return;
    soulController->OnEvolved.Add(*this, [this](const SoulCalculatedInfo& info) {
        if (Owner().ActiveInScene()) OnPopupOpened(info);
    });
}

void CharacterSoulShortInfoController::OnPopupOpened(const SoulCalculatedInfo& info) {
    ShowOrb(soulOrbs, info.tierIndex);
}

}  // namespace quellmor
