/*
 * Takes signed-in WebSocket connections, routes parsed requests to the handler registered under
 * their name, and tidies up when a connection closes. Work that needs the database goes through
 * OnStore, which runs it on the database's thread and posts the answer back to the connection's
 * executor. Channel listeners and presence are used without a lock and so belong to the HTTP
 * server's thread; the map of open connections is also read from the database's thread and needs
 * _openLock.
 */
#include "server/gameservice/GameService.h"

#include <boost/asio/post.hpp>

#include "platform/base/Log.h"
#include "server/gameservice/GameConnection.h"
#include "server/gameservice/Protocol.h"
#include "server/http/HttpUpgrade.h"
#include "server/sockets/SignedInUpgrade.h"

namespace quellmor {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;

}  // namespace

GameService::GameService(DatabaseThread& databaseThread, Store& store, ServiceCredentials credentials)
    : _databaseThread(databaseThread),
      _store(store),
      _authorization(credentials.Authorization()),
      _handlers{{"ListenChannelRequest", &GameService::ListenChannel},
                {"PublishChannelMessageRequest", &GameService::PublishChannelMessage},
                {"SetPlayFabIdRequest", &GameService::SetPlayFabId},
                {"SaveQueueDataRequest", &GameService::SaveQueueData},
                {"GetQueueDataRequest", &GameService::GetQueueData},
                {"DeleteQueueDataRequest", &GameService::DeleteQueueData},
                {"SetPropertyRequest", &GameService::SetProperty},
                {"GetPropertyRequest", &GameService::GetProperty},
                {"OnlineRequest", &GameService::Online},
                {"MapPutRequest", &GameService::MapPut},
                {"MapDeleteRequest", &GameService::MapDelete},
                {"MapReadAllRequest", &GameService::MapReadAll}} {
    // The callback keeps a bare `this`, so the service has to be there for as long as the store
    // may call it.
    _store.onSignedOut = [this](const std::string& player) { CloseConnectionsOf(player); };
}

void GameService::Accept(std::unique_ptr<HttpUpgrade> upgrade) {
    const std::string_view target = upgrade->request.target();
    // The query is cut off before comparing: `/socket/api?v=1` matches, and without a `?` find
    // gives npos, so the whole target is compared.
    if (target.substr(0, target.find('?')) != SocketPath)
        return RefuseUpgrade(std::move(upgrade), http::status::not_found);
    AcceptSignedIn(_databaseThread, _store, std::move(upgrade), "GameService",
                   [this](std::shared_ptr<HttpUpgrade> upgrade, std::string player) {
                       std::make_shared<GameConnection>(*this, std::move(upgrade->stream), std::move(player))
                           ->Open(upgrade->request);
                   });
}

// Text that is not JSON and names without a handler are dropped without an answer.
void GameService::OnMessage(GameConnection& connection, std::string_view text) {
    Json request;
    try {
        request = Json::Parse(text);
    } catch (const JsonError&) {
        return;
    }
    const auto handler = _handlers.find(GameProtocol::RequestName(request));
    if (handler != _handlers.end()) (this->*handler->second)(connection, request);
}

void GameService::OnOpened(GameConnection& connection) {
    const std::scoped_lock lock(_openLock);
    _open.emplace(connection.Player(), connection.weak_from_this());
}

void GameService::OnClosed(GameConnection& connection) {
    {
        const std::scoped_lock lock(_openLock);
        const auto [first, last] = _open.equal_range(connection.Player());
        for (auto entry = first; entry != last;) {
            const std::shared_ptr<GameConnection> open = entry->second.lock();
            // Entries whose connection is already gone are removed along with this one; erase
            // returns the next iterator, so the walk goes on either way.
            entry = !open || open.get() == &connection ? _open.erase(entry) : std::next(entry);
        }
    }
    for (const std::string& channel : connection.channels) {
        // ListenChannel adds to `channels` and `_listeners` together, so the lookup finds the
        // channel and its result is used unchecked.
        const auto listeners = _listeners.find(channel);
        listeners->second.erase(&connection);
        if (listeners->second.empty()) _listeners.erase(listeners);
    }
    connection.channels.clear();
    // Only a connection that announced itself was counted. With two announced, the first close
    // takes the count from 2 to 1 and the player stays online; the second erases the entry, whose
    // mere existence is what Online tests.
    if (std::exchange(connection.announced, false)) {
        const auto presence = _presence.find(connection.Player());
        if (--presence->second == 0) _presence.erase(presence);
    }
}

void GameService::OnStore(GameConnection& connection, StoreWork work, std::string refusal) {
    connection.StoreRequestStarted();
    auto answer = std::make_shared<std::string>();
    _databaseThread.Post([&store = _store, work = std::move(work), answer] { *answer = work(store); },
                         [self = connection.shared_from_this(), answer,
                          refusal = std::move(refusal)](std::exception_ptr failure) mutable {
                             if (failure) {
                                 Log::Catching("GameService", [&] { std::rethrow_exception(failure); });
                                 *answer = std::move(refusal);
                             }
                             // Taken before `self` is moved into the lambda below, since the order
                             // in which call arguments are evaluated is not fixed.
                             const auto executor = self->Executor();
                             asio::post(executor, [self = std::move(self), answer = std::move(answer)] {
                                 if (!answer->empty()) self->Send(std::move(*answer));
                                 self->StoreRequestDone();
                             });
                         });
}

void GameService::CloseConnectionsOf(const std::string& player) {
    const std::scoped_lock lock(_openLock);
    const auto [first, last] = _open.equal_range(player);
    for (auto entry = first; entry != last; ++entry) {
        // An expired entry is passed over. Closing is posted to the connection's own executor
        // because this runs on another thread.
        if (const std::shared_ptr<GameConnection> connection = entry->second.lock())
            asio::post(connection->Executor(), [connection] { connection->Close(); });
    }
}

}  // namespace quellmor
