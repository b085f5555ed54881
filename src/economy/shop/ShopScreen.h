#pragma once

#include "economy/shop/ShopController.h"

namespace quellmor {

/// Adds the shop window with a card for each catalogue item, and its batch purchase popup, both closed. The shop
/// sells to the battle and takes the daily reset.
ShopController& AddShopScreens(Object& parent, OfflineGameService& rules);

}  // namespace quellmor
