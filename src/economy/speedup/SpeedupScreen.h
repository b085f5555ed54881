#pragma once

#include "core/rules/OfflineGameService.h"
#include "economy/speedup/GameplaySpeedupController.h"

namespace quellmor {

/// Adds the speed-up under the parent, and its hourglass, which shows while the bank holds time, to the main
/// screen.
GameplaySpeedupController& AddSpeedup(Object& parent, Object& mainScreen, OfflineGameService& rules);

}  // namespace quellmor
