/*
 * Puts a product's ids, price text and currency code on one line, leaving out the receipt.
 */
#include <fmt/format.h>

#include "platform/store/InAppPurchases.h"

namespace quellmor {

std::string StoreProduct::ToString() const {
    return fmt::format("{} ({}) {} {}", id, storeSpecificId, localizedPriceString, isoCurrencyCode);
}

}  // namespace quellmor
