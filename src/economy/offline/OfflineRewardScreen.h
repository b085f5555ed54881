#pragma once

#include "economy/offline/OfflineRewardController.h"

namespace quellmor {

/// Adds the welcome-back popup, which opens by itself when the game has loaded after a long enough absence, and
/// the reminder of the full cap. The loot lands where its playerController spawns the hero.
OfflineRewardController& AddOfflineRewardScreen(Object& parent);

}  // namespace quellmor
