#pragma once

#include "platform/engine/Object.h"

namespace quellmor {

class BaseCharacter;

/// Keeps the monsters of a wave from standing inside each other, as their bodies would: two that come too close
/// are pushed apart, each by half of what is too much, in every fixed step.
class Spacing final : public Component {
public:
    /// In world units, between the feet.
    float room = 0.5f;

    void OnEnable() override;
    void OnDisable() override;
    void OnFixedUpdate() override;
};

}  // namespace quellmor
