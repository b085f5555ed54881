#include "server/rooms/RoomConnection.h"

#include <boost/asio/post.hpp>

#include "server/rooms/RoomService.h"

namespace quellmor {

RoomConnection::RoomConnection(RoomService& service, boost::beast::tcp_stream stream, std::string account)
    : SocketConnection(std::move(stream), std::move(account), "Rooms"), _service(service) {}

void RoomConnection::OnMessage(std::string_view text) {
    _service.OnMessage(*this, text);
}

/// Later, on the same thread: a connection can end while the room is sending to everyone in it.
void RoomConnection::OnClosed() {
    boost::asio::post(Executor(), [self = shared_from_this(), this] { _service.OnClosed(*this); });
}

}  // namespace quellmor
