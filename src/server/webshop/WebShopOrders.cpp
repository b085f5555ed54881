/*
 * Keeps web-shop sessions and orders as database rows, and moves orders through their states.
 * Tokens are stored only as fingerprints, so a lookup takes the fingerprint of the token it is
 * given. No timer cancels old orders: opening an order first cancels the player's lapsed ones, and
 * each lookup does so for the order it reads. Answers to a payment go through the lookup by token
 * and then Apply, which relies on the status that lookup returned.
 */
#include "server/webshop/WebShopOrders.h"

#include <algorithm>
#include <charconv>

#include "platform/accounts/Secrets.h"

namespace quellmor::WebShopOrders {
namespace {

// In milliseconds, 86,400,000 in all. The product is computed as int, which a life of 25 days
// would overflow.
constexpr std::int64_t SessionLife = 24 * 3600 * 1000;
/// An order still unpaid a day after it was opened is cancelled: the game stops asking after it then.
constexpr std::int64_t OrderLife = 24 * 3600 * 1000;
constexpr std::size_t LongestId = 64;
constexpr std::int64_t MostOpenOrders = 20;

// Compares ASCII ranges directly, so the result does not depend on the locale and bytes outside
// ASCII are refused.
bool IsIdCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.';
}

/// Ids of the catalogue and of projects: letters, digits and "_-." only, so they read safely in any page or log.
void RequireId(std::string_view field, std::string_view id) {
    if (id.empty() || id.size() > LongestId || !std::ranges::all_of(id, IsIdCharacter))
        throw WebShopRefusal(400, "InvalidParams", std::string(field) + " must be 1 to 64 letters, digits or _-.");
}

/// Random, so that one player's order ids tell nothing of another's; positive, to fit a signed 32-bit number.
std::int64_t NewOrderId(Database& database) {
    for (;;) {
        std::uint32_t bits = 0;
        const std::string hex = Secrets::RandomHex(sizeof bits);
        std::from_chars(hex.data(), hex.data() + hex.size(), bits, 16);
        // Clearing the top bit keeps the id within 31 bits: 0x80000005 becomes 5. Zero and ids
        // already taken are drawn again.
        const std::int64_t id = bits & 0x7FFF'FFFF;
        if (id != 0 && !database.Row<>("SELECT 1 FROM webshop_orders WHERE id = ?", id)) return id;
    }
}

WebShopRefusal NoSuchOrder() {
    return {404, "OrderNotFound", "There is no such order"};
}

// An order exactly 24 hours old counts as lapsed, the same limit as in Lapsed; the two must agree.
void CancelLapsedOrders(Store& store, const std::string& playerId) {
    const std::int64_t now = store.clock.Now();
    store.database.Execute(
        "UPDATE webshop_orders SET status = ?, updated = ? WHERE player = ? AND status = ? AND created <= ?",
        Canceled, now, playerId, New, now - OrderLife);
}

using OrderRow = std::optional<std::tuple<std::int64_t, std::string, std::string, std::string, std::int64_t>>;

/// The order as it stands now that its lapse, if due, has cancelled it.
Order Lapsed(Store& store, const OrderRow& row) {
    // Both lookups come through here, so an order that does not exist and one of another player
    // give the same 404.
    if (!row) throw NoSuchOrder();
    const auto& [id, player, sku, status, created] = *row;
    Order order{id, player, sku, status};
    const std::int64_t now = store.clock.Now();
    if (order.status == New && created <= now - OrderLife) {
        // Written in the caller's transaction: if the job throws later on, this is undone too, and
        // the next lookup cancels the order again.
        store.database.Execute("UPDATE webshop_orders SET status = ?, updated = ? WHERE id = ?", Canceled, now, id);
        order.status = Canceled;
    }
    return order;
}

}  // namespace

std::string OpenSession(Store& store, const std::string& playerId) {
    const std::string token = Secrets::RandomHex(24);
    const std::int64_t now = store.clock.Now();
    // Clears only this player's expired sessions. Those still valid stay, so a player can be
    // signed in more than once.
    store.database.Execute("DELETE FROM webshop_sessions WHERE player = ? AND expires <= ?", playerId, now);
    store.database.Execute("INSERT INTO webshop_sessions VALUES (?, ?, ?)", Secrets::Fingerprint(token), playerId,
                           now + SessionLife);
    return token;
}

// A session ends at the very millisecond it expires, matching the limit by which OpenSession
// deletes. Unknown and expired tokens get the same answer.
std::string Authenticate(Store& store, const std::string& token) {
    if (token.empty()) throw WebShopRefusal(401, "NotAuthenticated", "Sign in to the web shop first");
    const auto player = store.database.Value<std::string>(
        "SELECT player FROM webshop_sessions WHERE fingerprint = ? AND expires > ?", Secrets::Fingerprint(token),
        store.clock.Now());
    if (!player) throw WebShopRefusal(401, "InvalidToken", "The web-shop token is unknown or has expired");
    return *player;
}

Opened Open(Store& store, const std::string& playerId, const std::string& projectId, const std::string& sku) {
    RequireId("projectId", projectId);
    RequireId("sku", sku);
    Database& database = store.database;
    // Has to come before the count, or lapsed orders would still take up places among the 20. With
    // 20 left open, the next one is refused.
    CancelLapsedOrders(store, playerId);
    const auto open = database.Value<std::int64_t>(
        "SELECT count(*) FROM webshop_orders WHERE player = ? AND status = ?", playerId, New);
    if (open.value_or(0) >= MostOpenOrders)
        throw WebShopRefusal(409, "TooManyOpenOrders",
                             "There are " + std::to_string(MostOpenOrders) +
                                 " open orders already; pay or cancel one of them first");
    const Opened opened{NewOrderId(database), Secrets::RandomHex(16)};
    const std::int64_t now = store.clock.Now();
    // The values go in by column position, so a schema step that adds or reorders columns of this
    // table must change this line too. The plain token leaves only through the result.
    database.Execute("INSERT INTO webshop_orders VALUES (?, ?, ?, ?, ?, ?, ?, ?)", opened.orderId, playerId,
                     projectId, sku, New, Secrets::Fingerprint(opened.paymentToken), now, now);
    return opened;
}

Order OrderOf(Store& store, const std::string& playerId, std::int64_t orderId) {
    return Lapsed(store,
                  store.database.Row<std::int64_t, std::string, std::string, std::string, std::int64_t>(
                      "SELECT id, player, sku, status, created FROM webshop_orders WHERE id = ? AND player = ?",
                      orderId, playerId));
}

// The first call after payment turns paid into done and returns done; later calls return done
// without writing. If the job's transaction fails, the order stays paid and the next call does it
// again.
Order Track(Store& store, const std::string& playerId, std::int64_t orderId) {
    Order order = OrderOf(store, playerId, orderId);
    if (order.status != Paid) return order;
    store.database.Execute("UPDATE webshop_orders SET status = ?, updated = ? WHERE id = ?", Done,
                           store.clock.Now(), order.id);
    order.status = Done;
    return order;
}

// No player is checked: holding the payment token is enough to reach the order.
Order OrderWithPayment(Store& store, const std::string& paymentToken) {
    return Lapsed(store,
                  store.database.Row<std::int64_t, std::string, std::string, std::string, std::int64_t>(
                      "SELECT id, player, sku, status, created FROM webshop_orders WHERE payment_fingerprint = ?",
                      Secrets::Fingerprint(paymentToken)));
}

// Pass an order just looked up in the same job: the status is taken from the argument and not read
// again, and the update matches on the id alone.
Order Apply(Store& store, Order order, Answer answer) {
    if (order.status == Paid || order.status == Done)
        throw WebShopRefusal(409, "AlreadyPaid", "The order is paid already");
    if (order.status == Canceled) throw WebShopRefusal(409, "Canceled", "The order was cancelled");
    // Only a new order gets this far. Declining writes nothing, so even the time of the last
    // update stays.
    if (answer == Answer::Decline) return order;
    order.status = answer == Answer::Pay ? Paid : Canceled;
    store.database.Execute("UPDATE webshop_orders SET status = ?, updated = ? WHERE id = ?", order.status,
                           store.clock.Now(), order.id);
    return order;
}

}  // namespace quellmor::WebShopOrders
