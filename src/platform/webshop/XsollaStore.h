#pragma once

#include <functional>
#include <string>

#include "platform/webshop/XsollaError.h"

namespace quellmor {

/// An order that the web shop opened for one item, and the token that its payment window is opened with.
struct PurchaseData {
    int orderId = 0;
    std::string token;
};

/// The web shop: it sells the catalogue's items by their ids and reports when an order is paid. Answers come on
/// the main thread, never from inside the call.
class XsollaStore {
public:
    virtual ~XsollaStore() = default;

    /// Opens an order for the signed-in user whose web-shop token is given.
    virtual void PurchaseItem(const std::string& projectId, const std::string& sku, const std::string& userToken,
                              std::function<void(const PurchaseData&)> onSuccess,
                              std::function<void(const XsollaError&)> onError) = 0;
    /// Watches the order until it is done or fails. Tracking an order again replaces the earlier callbacks.
    virtual void TrackOrder(const std::string& projectId, int orderId, std::function<void()> onDone,
                            std::function<void(const XsollaError&)> onError) = 0;
    /// Shows the payment window of the order.
    virtual void OpenPurchaseUi(const PurchaseData& purchase, bool forcePlatformBrowser,
                                std::function<void()> onRestrictedPaymentMethod) = 0;
};

}  // namespace quellmor
