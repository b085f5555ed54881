#pragma once

#include "platform/engine/Object.h"

namespace quellmor {

class PaymentWindow;
class WebShopClient;
class WebShopPayments;

/// Adds the web shop's payment window, hidden until an order waits, and what keeps its orders tracked.
void AddWebShopPayments(Object& parent, WebShopClient& webShop);
/// The window alone.
PaymentWindow& AddPaymentWindow(Object& parent, WebShopPayments& payments);

}  // namespace quellmor
