#pragma once

#include <string>

#include "platform/analytics/Analytics.h"
#include "platform/base/Reflect.h"
#include "platform/store/InAppPurchases.h"
#include "platform/webshop/XsollaStore.h"
#include "presentation/views/PlatformBuildSupport.h"

namespace quellmor {

/// What the web shop needs to know of this game.
struct WebShopSettings {
    std::string projectId;
    QUELLMOR_FIELDS(projectId)
};

/// The outside services of real-money purchases. A phone build buys through the store, every other build
/// through the web shop. A service that a scene lacks is null.
struct PurchaseServices {
    InAppPurchases* store = nullptr;
    XsollaStore* webShop = nullptr;
    Analytics* analytics = nullptr;
    WebShopSettings webShopSettings;
    Platform platform = Platform::GooglePlay;

    bool UsesStore() const { return platform == Platform::GooglePlay; }
};

/// The game service's record of which player made which store order.
class PurchaseRecorder {
public:
    virtual ~PurchaseRecorder() = default;
    virtual void RecordPurchase(const std::string& orderId, const std::string& playFabId) = 0;
};

/// The window that asks the player to link an e-mail address before paying in the web shop.
class EmailLinkWindow {
public:
    virtual ~EmailLinkWindow() = default;
    virtual void AskToLink() = 0;
};

}  // namespace quellmor
