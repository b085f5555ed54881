#pragma once

#include <functional>
#include <string>

#include "platform/base/Event.h"
#include "platform/webshop/XsollaStore.h"

namespace quellmor {

enum class PaymentAnswer { Pay, Decline, Cancel };

/// What the game's own payment window needs of the web shop: to be told when to show itself, and to give the
/// player's answer for an order. Answers come on the main thread, never from inside the call.
class WebShopPayments {
public:
    virtual ~WebShopPayments() = default;

    /// Raised when the payment window of an order is to be shown.
    Event<const PurchaseData&> onOpenPurchaseUi;
    /// Raised when an order is done or can no longer be paid, whichever way it was answered, before its item
    /// is granted.
    Event<int> onOrderEnded;

    /// The order's status afterwards, such as "paid" or "canceled"; a declined payment leaves it "new".
    virtual void Answer(const std::string& paymentToken, PaymentAnswer answer,
                        std::function<void(const std::string& status)> onAnswered,
                        std::function<void(const XsollaError&)> onError) = 0;
};

}  // namespace quellmor
