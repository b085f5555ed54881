#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <set>
#include <string>

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "server/gameservice/ServiceStore.h"

namespace quellmor {

class GameService;

/// One player's WebSocket. Everything but `readMarks` is used on the HTTP server's thread alone.
class GameConnection : public std::enable_shared_from_this<GameConnection> {
public:
    /// Larger messages close the connection.
    static constexpr std::size_t MaxMessageBytes = 16 << 20;
    /// A peer that lets this much wait unread is too slow to keep.
    static constexpr std::size_t MaxWaitingMessages = 1 << 16;
    static constexpr std::size_t MaxWaitingBytes = 32 << 20;
    /// Beyond this many requests waiting for the database, reading stops until some are answered.
    static constexpr int MaxStoreRequests = 64;

    GameConnection(GameService& service, boost::beast::tcp_stream stream, std::string player);

    /// Completes the handshake, then reads until the peer goes.
    void Open(const boost::beast::http::request<boost::beast::http::string_body>& request);
    void Send(std::shared_ptr<const std::string> message);
    void Send(std::string message) { Send(std::make_shared<const std::string>(std::move(message))); }

    /// Ends the connection; on its own executor.
    void Close() { Finish(); }

    void StoreRequestStarted() { ++_storeRequests; }
    void StoreRequestDone();

    const std::string& Player() const { return _player; }
    boost::asio::any_io_executor Executor() { return _socket.get_executor(); }

    /// It has announced its own player, and so counts as that player's presence.
    bool announced = false;
    std::set<std::string> channels;
    const std::shared_ptr<ServiceStore::ReadMarks> readMarks = std::make_shared<ServiceStore::ReadMarks>();

private:
    void Read();
    void OnRead(boost::beast::error_code fault);
    void Write();
    void OnWritten(boost::beast::error_code fault);
    /// Ends the connection at once, without the closing handshake.
    void Finish();

    GameService& _service;
    boost::beast::websocket::stream<boost::beast::tcp_stream> _socket;
    std::string _player;
    boost::beast::flat_buffer _buffer;
    std::deque<std::shared_ptr<const std::string>> _waiting;
    std::size_t _waitingBytes = 0;
    int _storeRequests = 0;
    bool _open = false;
    bool _readPaused = false;
    bool _finished = false;
};

}  // namespace quellmor
