#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/base/Reflect.h"

namespace quellmor {

/// Why the store gave up on a purchase.
QUELLMOR_ENUM(PurchaseFailureReason, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable,
              SignatureInvalid, UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown);

/// A price as the store states it, exact to the ten-thousandth, so that 4.99 is 499 hundredths.
struct DecimalPrice {
    std::int64_t tenThousandths = 0;

    /// Truncated, as the store's own reports are.
    std::int64_t Hundredths() const { return tenThousandths / 100; }
};

/// One product of the store, with its price in the player's own currency. The receipt is filled once the
/// product has been bought.
struct StoreProduct {
    std::string id;
    std::string storeSpecificId;
    std::string receipt;
    DecimalPrice localizedPrice;
    std::string localizedPriceString;
    std::string isoCurrencyCode;

    /// For reports.
    std::string ToString() const;
};

/// The phone's in-app purchase service. It knows its products from its own catalogue once initialised. Answers
/// come on the main thread, never from inside the call.
class InAppPurchases {
public:
    struct Listener {
        std::function<void(const StoreProduct& product)> onPurchaseComplete;
        /// The product is null when the store does not know the id.
        std::function<void(const StoreProduct* product, PurchaseFailureReason reason)> onPurchaseFailed;
    };

    virtual ~InAppPurchases() = default;

    /// Answers every purchase from now on.
    virtual void SetListener(Listener listener) = 0;
    virtual void Initialize(std::function<void(bool ready)> done) = 0;
    /// Null for a store id that the store does not know, or before it is initialised.
    virtual const StoreProduct* Product(const std::string& storeId) const = 0;
    virtual void Purchase(const std::string& storeId) = 0;
};

}  // namespace quellmor
