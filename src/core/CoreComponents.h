#pragma once

#include "core/rules/OfflineGameService.h"

namespace quellmor {

/// Adds what every scene of the game stands on: the barrier, the hubs, the rules service, the clock with its
/// reset handlers, and the timers. Call it before building anything else, so that the daily reset comes
/// before the other start actions. The arguments must outlive the scene.
OfflineGameService& AddCoreComponents(Object& object, const GameConfiguration& configuration, GameState& state,
                                      Localization& localization, PlayFab& playFab);

}  // namespace quellmor
