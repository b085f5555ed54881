#pragma once

#include <string>

namespace quellmor {

/// What the rules ask of the shop.
class ItemSeller {
public:
    virtual ~ItemSeller() = default;

    /// Buys one unit of the shop item for gold.
    virtual void PurchaseItem(const std::string& itemId, bool publishError, bool publishOnItemPurchasedEvent,
                              bool publishPlaystreamEvent) = 0;
};

}  // namespace quellmor
