#pragma once

#include "battle/spawning/TeamContexts.h"
#include "economy/boosters/BoosterController.h"

namespace quellmor {

/// Adds the boosters: their controller and window under the parent, and the row of slots, which opens from the
/// stage given, under the stage's progress on the main screen.
BoosterController& AddBoosterScreens(Object& parent, Object& mainScreen, OfflineGameService& rules,
                                     PlayerContext& heroSide, int stage);

}  // namespace quellmor
