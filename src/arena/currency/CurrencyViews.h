#pragma once

#include "arena/currency/ArenaCoinsBalanceView.h"
#include "economy/emblems/EmblemScoreController.h"
#include "presentation/kit/Basics.h"
#include "presentation/popup/PopupController.h"

namespace quellmor {

/// The emblem points with their bonus, which a tap explains for a while, and the arena-coin balance.
ui::Node ArenaCurrencies(const GameState& state);

/// Gives the emblem views that ArenaCurrencies built under `window` to the scene's emblem points, which refresh
/// them as the window opens.
void BindEmblems(EmblemScoreController& emblems, Object& window, PopupController& popup);

}  // namespace quellmor
