/*
 * Lets a WebSocket handshake through only for a valid session ticket. The check runs as a job on
 * the database's thread, and its outcome is posted back to the stream's executor, where the
 * upgrade is either refused or handed to `open`. The upgrade is passed along from callback to
 * callback, so one owner at a time keeps the stream alive.
 */
#include "server/sockets/SignedInUpgrade.h"

#include <boost/asio/post.hpp>
#include <boost/beast/http/write.hpp>

#include "platform/base/Log.h"
#include "server/accounts/Players.h"
#include "server/accounts/Refusal.h"

namespace quellmor {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

void RefuseUpgrade(const std::shared_ptr<HttpUpgrade>& upgrade, http::status status) {
    auto response = std::make_shared<http::response<http::string_body>>(status, upgrade->request.version());
    response->keep_alive(false);
    response->prepare_payload();
    // Bounds the write, so a peer that does not read cannot hold the socket longer than this.
    upgrade->stream.expires_after(std::chrono::seconds(30));
    // The lambda holds the upgrade and the response, since both must live until the write has
    // finished.
    http::async_write(upgrade->stream, *response, [upgrade, response](beast::error_code fault, std::size_t) {
        upgrade->stream.socket().shutdown(asio::ip::tcp::socket::shutdown_both, fault);
        upgrade->stream.close();
    });
}

void AcceptSignedIn(DatabaseThread& databaseThread, Store& store, std::unique_ptr<HttpUpgrade> taken,
                    std::string_view service,
                    std::function<void(std::shared_ptr<HttpUpgrade> upgrade, std::string player)> open) {
    std::shared_ptr<HttpUpgrade> upgrade = std::move(taken);
    auto player = std::make_shared<std::string>();
    // Copied out before the call below, whose second callback takes the upgrade away.
    std::string ticket = upgrade->request["X-Authorization"];
    databaseThread.Post(
        [&store, ticket = std::move(ticket), player] { *player = Players::Authenticate(store, ticket); },
        [upgrade = std::move(upgrade), player, service = std::string(service),
         open = std::move(open)](std::exception_ptr failure) mutable {
            // Here `ok` means that nothing is refused; it is not sent to the peer.
            http::status refusal = http::status::ok;
            try {
                if (failure) std::rethrow_exception(failure);
            } catch (const Refusal&) {
                // A Refusal is about the ticket, whereas other exceptions mean the check itself
                // failed and give 503.
                refusal = http::status::unauthorized;
            } catch (const std::exception& error) {
                Log::Error("[{}] Cannot check a ticket: {}", service, error.what());
                refusal = http::status::service_unavailable;
            }
            // Fetched first, because the lambda in the next call moves `upgrade` out.
            const auto executor = upgrade->stream.get_executor();
            asio::post(executor, [upgrade = std::move(upgrade), player = std::move(player), refusal,
                                  open = std::move(open)]() mutable {
                if (refusal != http::status::ok) return RefuseUpgrade(upgrade, refusal);
                open(std::move(upgrade), std::move(*player));
            });
        });
}

}  // namespace quellmor
