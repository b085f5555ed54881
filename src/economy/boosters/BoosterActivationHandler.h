#pragma once

#include "battle/spawning/TeamContexts.h"
#include "economy/boosters/BoosterComponent.h"

namespace quellmor {

/// Rebuilds the living hero's stats when a booster that changes them starts or ends, keeping the health it has
/// lost.
class BoosterActivationHandler final : public Component {
public:
    Handle<PlayerContext> playerContext;

    void OnBoosterStateUpdated(BoosterComponent& slot);
};

}  // namespace quellmor
