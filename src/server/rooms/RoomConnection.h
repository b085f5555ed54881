#pragma once

#include <string>

#include "server/sockets/SocketConnection.h"

namespace quellmor {

class RoomService;
struct HostedRoom;

/// One player's WebSocket of the room service, on the HTTP server's thread.
class RoomConnection : public SocketConnection {
public:
    RoomConnection(RoomService& service, boost::beast::tcp_stream stream, std::string account);

    /// It has said hello and counts towards the service's players.
    bool welcomed = false;
    std::string nickname;
    /// The room of its active seat, or none.
    HostedRoom* room = nullptr;
    int actor = 0;

private:
    void OnOpened() override {}
    void OnMessage(std::string_view text) override;
    void OnClosed() override;

    RoomService& _service;
};

}  // namespace quellmor
