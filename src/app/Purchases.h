#pragma once

#include "economy/shop/ShopController.h"
#include "online/OnlineServices.h"

namespace quellmor {

class GameServiceApi;

/// Hands the shop its real-money services and binds what purchases go through: the store's answers, the game
/// service's record of orders, and the rewards of gem and arena-point packs. The store is readied here, as the
/// scene starts.
void BindPurchases(Object& root, ShopController& shop, OfflineGameService& rules, const OnlineServices& online,
                   GameServiceApi* gameService);

}  // namespace quellmor
