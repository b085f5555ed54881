#pragma once

#include "economy/roulette/RouletteController.h"

namespace quellmor {

class OfflineGameService;

/// The roulette popup: the wheel, its pointer, the spin button and the last wins.
RouletteController& AddRouletteScreen(Object& parent, OfflineGameService& rules);

}  // namespace quellmor
