/*
 * Drives a blocking WebSocket connection for the tests, from the handshake to single messages. The
 * constructor keeps the server's status, and sending or reading makes sense only when that is 101.
 * Send goes through SendRaw, which writes one whole message, while SendBytes bypasses the
 * WebSocket layer to put broken frames on the wire.
 */
#include "server/gameservice/GameSocket.h"

#include <boost/asio/buffer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/error.hpp>
#include <sys/socket.h>

namespace quellmor {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;

Json GameRequest(std::string_view record, Json::Object members) {
    members.emplace_back("type", "com.dorvanse.gameservice.dto." + std::string(record));
    return Json(std::move(members));
}

GameSocket::GameSocket(std::uint16_t port, const std::string& ticket, const std::string& path) {
    _socket.next_layer().connect({asio::ip::make_address("127.0.0.1"), port});
    const timeval patience{.tv_sec = 10, .tv_usec = 0};
    setsockopt(_socket.next_layer().native_handle(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    _socket.set_option(websocket::stream_base::decorator([ticket](websocket::request_type& request) {
        // Without a ticket the header is left out, not sent empty.
        if (!ticket.empty()) request.set("X-Authorization", ticket);
    }));
    // Well above the 16 MiB that the tests send, so the client does not refuse a message by its
    // own limit.
    _socket.read_message_max(64 << 20);
    websocket::response_type response;
    beast::error_code fault;
    // Taking the error as a value keeps a refusal such as 401 from throwing, so Status can report
    // it.
    _socket.handshake(response, "127.0.0.1", path, fault);
    _status = response.result_int();
    _socket.binary(true);
}

void GameSocket::Send(const Json& request) {
    SendRaw(request.Text());
}

void GameSocket::SendRaw(std::string_view bytes, bool binary) {
    _socket.binary(binary);
    _socket.write(asio::buffer(bytes));
    // Puts the stream back to binary, so a text message does not change what is sent later.
    _socket.binary(true);
}

void GameSocket::SendBytes(std::string_view bytes) {
    asio::write(_socket.next_layer(), asio::buffer(bytes));
}

Json GameSocket::Next() {
    beast::flat_buffer buffer;
    _socket.read(buffer);
    return Json::Parse(beast::buffers_to_string(buffer.data()));
}

bool GameSocket::Closes() {
    beast::flat_buffer buffer;
    while (true) {
        beast::error_code fault;
        _socket.read(buffer, fault);
        // These two codes mean that no data came, not that the connection ended, so they count as
        // still open.
        if (fault) return fault != asio::error::would_block && fault != asio::error::try_again;
        // Messages read on the way are thrown away; only the end matters.
        buffer.clear();
    }
}

}  // namespace quellmor
