#pragma once

#include "platform/engine/Component.h"

namespace quellmor {

class ShopController;

/// Opens the shop scrolled to its first real-money card: only those purchases count for the paid offers, so the
/// offers' top-up buttons lead there and not to the potions at the top. The owner runs the scrolling, which waits
/// for the window's first layout.
void OpenShopAtRealMoney(Component& owner, ShopController& shop);

}  // namespace quellmor
