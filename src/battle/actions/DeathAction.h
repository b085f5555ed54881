#pragma once

#include <string>

#include "battle/fighters/BaseCharacter.h"

namespace quellmor {

/// Plays a fighter's fall, and takes the body away once its clip says it lies still.
class DeathAction final : public Component {
public:
    Handle<BaseCharacter> target;
    float effectPlayTime = 0.4f;
    /// Shown where it died.
    std::string effect;

    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnAliveStatusChanged(AliveStatus status) const;
    void OnAnimationEvent(std::string_view eventName) const;
};

}  // namespace quellmor
