#pragma once

#include "progression/exchange/LootExchangeController.h"

namespace quellmor {

/// Adds the exchange window, closed, and binds it to the daily reset.
LootExchangeController& AddLootExchangeScreen(Object& parent, OfflineGameService& rules);

}  // namespace quellmor
