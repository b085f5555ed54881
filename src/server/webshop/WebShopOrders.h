#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "server/accounts/Store.h"

/// The web shop's sessions and orders in the database. Each runs on the database's thread, inside the transaction
/// of its job; what cannot be done throws a WebShopRefusal.
namespace quellmor::WebShopOrders {

/// An order is opened "new". Paying makes it "paid", and it becomes "done" once its owner has been told so, which
/// is how the game learns that the item is to be granted. "canceled" is final, and so is "done".
inline constexpr std::string_view New = "new";
inline constexpr std::string_view Paid = "paid";
inline constexpr std::string_view Done = "done";
inline constexpr std::string_view Canceled = "canceled";

enum class Answer { Pay, Decline, Cancel };

struct Order {
    std::int64_t id = 0;
    std::string player;
    std::string sku;
    std::string status;
};

struct Opened {
    std::int64_t orderId = 0;
    /// Opens the payment page; only its fingerprint is kept.
    std::string paymentToken;
};

/// A token of the web shop's own, good for a day.
std::string OpenSession(Store& store, const std::string& playerId);
/// Whose web-shop token this is.
std::string Authenticate(Store& store, const std::string& token);

Opened Open(Store& store, const std::string& playerId, const std::string& projectId, const std::string& sku);
/// The owner's order; another's reads as missing.
Order OrderOf(Store& store, const std::string& playerId, std::int64_t orderId);
/// The owner's order as the game tracks it: a paid order is done from now on.
Order Track(Store& store, const std::string& playerId, std::int64_t orderId);
Order OrderWithPayment(Store& store, const std::string& paymentToken);
/// A declined payment leaves the order open, to be paid or cancelled later.
Order Apply(Store& store, Order order, Answer answer);

}  // namespace quellmor::WebShopOrders

namespace quellmor {

/// A web-shop call turned down: the HTTP status, and a code and a message for the caller.
class WebShopRefusal : public std::runtime_error {
public:
    WebShopRefusal(int status, std::string code, const std::string& message)
        : runtime_error(message), status(status), code(std::move(code)) {}

    int status;
    std::string code;
};

}  // namespace quellmor
