#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "platform/json/Json.h"

namespace quellmor {

/// A game-service request of the named record, with its members.
Json GameRequest(std::string_view record, Json::Object members = {});

/// A blocking WebSocket client of the game service. Each read waits ten seconds at most, then throws.
class GameSocket {
public:
    GameSocket(std::uint16_t port, const std::string& ticket, const std::string& path = "/socket/api");

    /// The handshake's answer: 101 when the connection is open.
    int Status() const { return _status; }

    void Send(const Json& request);
    /// Any bytes, as one message.
    void SendRaw(std::string_view bytes, bool binary = true);
    /// Bytes straight onto the connection, outside any frame.
    void SendBytes(std::string_view bytes);
    Json Next();
    Json Ask(const Json& request) {
        Send(request);
        return Next();
    }
    /// Whether the server ends the connection, once whatever was on the way has been read.
    bool Closes();

private:
    boost::asio::io_context _io;
    boost::beast::websocket::stream<boost::asio::ip::tcp::socket> _socket{_io};
    int _status = 0;
};

}  // namespace quellmor
