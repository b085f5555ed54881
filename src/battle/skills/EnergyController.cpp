/*
 * Spends and refills the energy kept in the fighter's stat block. Both paths end in UpdateEnergy,
 * which caps the value at the limit and raises the change event only when isMine is set.
 */
#include "battle/skills/EnergyController.h"

#include <algorithm>

#include "core/rules/OfflineGameService.h"

namespace quellmor {

bool EnergyController::TryConsumeEnergy(float amount) {
    if (amount <= 0) return true;
    if (!OfflineGameService::IsAlive(baseCharacter.Get())) return false;
    const float energy = baseCharacter->stats.energy;
    // With 30 left, a cost of 40 is refused whole and nothing is taken.
    if (amount > energy) {
        onEnergyConsumeFailed.Raise();
        return false;
    }
    UpdateEnergy(energy - amount, true);
    return true;
}

void EnergyController::UpdateEnergy(float amount, bool isMine) {
    float& energy = baseCharacter->stats.energy;
    energy = std::min(amount, MaxEnergyLimit);
    if (isMine) onEnergyChanged.Raise(energy);
}

void EnergyController::AddEnergy(float amount) {
    if (OfflineGameService::IsAlive(baseCharacter.Get())) UpdateEnergy(baseCharacter->stats.energy + amount, true);
}

void EnergyController::OnDestroy() {
    onEnergyChanged.Clear();
    onEnergyConsumeFailed.Clear();
}

}  // namespace quellmor
