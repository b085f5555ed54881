/*
 * Attaches the room service to a scene and turns the server's web address into that of its rooms
 * socket.
 */
#include "arena/network/ArenaNetwork.h"

#include <fmt/core.h>

#include "arena/network/PhotonNetwork.h"
#include "platform/net/Url.h"

namespace quellmor {

PhotonNetwork& AddArenaNetwork(Object& root, RoomClient* client, const RoomClientOptions& settings) {
    auto& network = root.AddChild("arena network").Add<PhotonNetwork>();
    network.client = client;
    network.connectionSettings = settings;
    return network;
}

std::string RoomsEndpoint(std::string_view serverUrl) {
    const std::optional<Url> server = Url::Parse(serverUrl);
    if (!server) return {};
    // The secure flag picks the scheme, so the socket is encrypted exactly when the server's own
    // address is.
    return fmt::format("{}://{}/socket/rooms", server->secure ? "wss" : "ws", server->Authority());
}

}  // namespace quellmor
