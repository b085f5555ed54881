#pragma once

#include <optional>
#include <string>

#include "server/webshop/WebShopCatalogue.h"
#include "server/webshop/WebShopOrders.h"

namespace quellmor {

/// The order's payment page, in plain HTML, with the answer just given, if any. The token is the page's own; the
/// item, when the catalogue knows it, names and prices the order.
std::string PaymentPage(const WebShopOrders::Order& order, const std::string& paymentToken,
                        std::optional<WebShopOrders::Answer> answered, const WebShopItem* item = nullptr);

}  // namespace quellmor
