#pragma once

#include "platform/rooms/RoomClient.h"

namespace quellmor {

class Object;
class PhotonNetwork;

/// The scene's side of the room service, on an object of its own. Without a client the arenas stay closed.
PhotonNetwork& AddArenaNetwork(Object& root, RoomClient* client, const RoomClientOptions& settings);

/// "ws://host:port/socket/rooms" for "http://host:port", and wss for https; empty for anything else.
std::string RoomsEndpoint(std::string_view serverUrl);

}  // namespace quellmor
