#pragma once

#include "arena/results/BattleRewardsController.h"
#include "core/config/GameConfiguration.h"

namespace quellmor {

/// Adds the arena's results popup. The scene's one; the modes find it with BattleRewardsController::Find.
BattleRewardsController& AddBattleRewardsScreen(Object& parent, const GameConfiguration& configuration);

}  // namespace quellmor
