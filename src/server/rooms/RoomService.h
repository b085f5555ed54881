#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/json/Json.h"
#include "server/accounts/Store.h"
#include "server/http/HttpUpgrade.h"
#include "server/rooms/HostedRoom.h"
#include "server/storage/DatabaseThread.h"

namespace quellmor {

class RoomConnection;

/// The room service of the arenas (docs/rooms.md): rooms by name with their seats, properties and networked
/// objects, and the relay of events, remote calls and streams between their players. All in memory, on the HTTP
/// server's thread.
class RoomService {
public:
    static constexpr std::string_view SocketPath = "/socket/rooms";
    /// The refusal cause of a service that holds its most players.
    static constexpr int FullServiceCause = 12;
    static constexpr int MaxNicknameLength = 24;

    /// `playersLimit` bounds the connected players; 0 for none.
    RoomService(DatabaseThread& databaseThread, Store& store, int playersLimit);
    ~RoomService();

    static bool Serves(std::string_view target);
    /// On the HTTP server's thread. The request has to carry a session ticket in X-Authorization.
    void Accept(std::unique_ptr<HttpUpgrade> upgrade);

    // For the connections, on the HTTP server's thread.
    void OnMessage(RoomConnection& connection, std::string_view text);
    void OnClosed(RoomConnection& connection);

private:
    using Handler = void (RoomService::*)(RoomConnection&, const Json&);

    void Hello(RoomConnection& connection, const Json& message);
    void Ping(RoomConnection& connection, const Json& message);
    void Join(RoomConnection& connection, const Json& message);
    void Leave(RoomConnection& connection, const Json& message);
    void Properties(RoomConnection& connection, const Json& message);
    void Master(RoomConnection& connection, const Json& message);
    void Close(RoomConnection& connection, const Json& message);
    void RaiseEvent(RoomConnection& connection, const Json& message);
    void Spawn(RoomConnection& connection, const Json& message);
    void Despawn(RoomConnection& connection, const Json& message);
    void Rpc(RoomConnection& connection, const Json& message);
    void Stream(RoomConnection& connection, const Json& message);

    /// Makes the connection's seat inactive and starts its time to live.
    void Vacate(RoomConnection& connection);
    void Expire(HostedRoom& room, int actor);
    void SetMaster(HostedRoom& room, int actor);
    /// Logs why a message is dropped.
    void Drop(const RoomConnection& connection, std::string_view op, std::string_view why) const;

    DatabaseThread& _databaseThread;
    Store& _store;
    const int _playersLimit;
    const std::unordered_map<std::string_view, Handler> _handlers;
    std::unordered_map<std::string, std::unique_ptr<HostedRoom>> _rooms;
    int _players = 0;
};

}  // namespace quellmor
