#pragma once

#include "battle/fighters/BaseCharacter.h"

namespace quellmor {

/// A fighter's skill energy, from 0 to 100, kept in its stat block.
class EnergyController final : public Component {
public:
    static constexpr float MaxEnergyLimit = 100;

    Handle<BaseCharacter> baseCharacter;
    Event<float> onEnergyChanged;
    Event<> onEnergyConsumeFailed;

    /// Nothing is owed for an amount of zero or less, also by a fighter that is down.
    bool TryConsumeEnergy(float amount);
    void UpdateEnergy(float amount, bool isMine);
    void AddEnergy(float amount);

    void OnDestroy() override;
};

}  // namespace quellmor
