#pragma once

#include "battle/fighters/BaseCharacter.h"
#include "platform/world/Sprite.h"

namespace quellmor {

/// The bar over a fighter's head. It empties from the right and hides when the fighter falls.
class HealthBar final : public Component {
public:
    /// Scaled along x from its left edge.
    Handle<Object> healthView;
    Handle<BaseCharacter> target;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnHealthChanged(float health) const;
    void OnAliveStatusChanged(AliveStatus status) const;
};

}  // namespace quellmor
