#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "economy/shop/PurchaseServices.h"

namespace quellmor {

/// A web shop whose orders the test opens and ends, one at a time, as the server would.
struct TestWebShop : XsollaStore {
    /// The items that orders were asked for, in order.
    std::vector<std::string> asked;
    /// The orders whose payment windows were shown, in order.
    std::vector<int> shown;

    void PurchaseItem(const std::string&, const std::string& sku, const std::string&,
                      std::function<void(const PurchaseData&)> onSuccess,
                      std::function<void(const XsollaError&)>) override {
        asked.push_back(sku);
        _opening = std::move(onSuccess);
    }
    void TrackOrder(const std::string&, int orderId, std::function<void()> onDone,
                    std::function<void(const XsollaError&)> onError) override {
        _tracked[orderId] = {std::move(onDone), std::move(onError)};
    }
    void OpenPurchaseUi(const PurchaseData& purchase, bool, std::function<void()>) override {
        shown.push_back(purchase.orderId);
    }

    /// The last order asked for is opened under this id.
    void Open(int orderId) { std::exchange(_opening, {})({.orderId = orderId, .token = "pay"}); }
    void Paid(int orderId) { _tracked.extract(orderId).mapped().first(); }
    void Cancelled(int orderId) {
        _tracked.extract(orderId).mapped().second({"OrderCanceled", "The order was cancelled"});
    }

    /// A web build's services with this shop.
    PurchaseServices Services() {
        return {.webShop = this, .webShopSettings = {"quellmor"}, .platform = Platform::WebPlay};
    }

private:
    std::function<void(const PurchaseData&)> _opening;
    std::map<int, std::pair<std::function<void()>, std::function<void(const XsollaError&)>>> _tracked;
};

}  // namespace quellmor
