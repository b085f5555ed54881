#pragma once

#include <memory>
#include <set>
#include <string>

#include "server/gameservice/ServiceStore.h"
#include "server/sockets/SocketConnection.h"

namespace quellmor {

class GameService;

/// One player's WebSocket of the game service. Everything but `readMarks` is used on the HTTP server's thread
/// alone.
class GameConnection : public SocketConnection {
public:
    /// Beyond this many requests waiting for the database, reading stops until some are answered.
    static constexpr int MaxStoreRequests = 64;

    GameConnection(GameService& service, boost::beast::tcp_stream stream, std::string player);

    void StoreRequestStarted() { ++_storeRequests; }
    void StoreRequestDone();

    std::shared_ptr<GameConnection> shared_from_this() {
        return std::static_pointer_cast<GameConnection>(SocketConnection::shared_from_this());
    }
    std::weak_ptr<GameConnection> weak_from_this() { return shared_from_this(); }

    /// It has announced its own player, and so counts as that player's presence.
    bool announced = false;
    std::set<std::string> channels;
    const std::shared_ptr<ServiceStore::ReadMarks> readMarks = std::make_shared<ServiceStore::ReadMarks>();

private:
    void OnOpened() override;
    void OnMessage(std::string_view text) override;
    void OnClosed() override;
    bool ReadingHeld() const override { return _storeRequests >= MaxStoreRequests; }

    GameService& _service;
    int _storeRequests = 0;
};

}  // namespace quellmor
