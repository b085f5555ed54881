#include "economy/boosters/BoosterActivationHandler.h"

namespace quellmor {

void BoosterActivationHandler::OnBoosterStateUpdated(BoosterComponent& slot) {
    // Gold and experience are raised where they are paid out.
    const BoosterType type = slot.definition.type;
    if (type != BoosterType::Attack && type != BoosterType::Defense && type != BoosterType::Health) return;
    if (PlayerContext* hero = playerContext.Get()) hero->UpdateStatsIgnoreHealth();
}

}  // namespace quellmor
