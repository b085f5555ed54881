#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/base/Event.h"
#include "platform/rooms/RoomValue.h"

namespace quellmor {

class WsClient;

/// Why the client is no longer connected. The numbers are the service's own; 12 is the one a client retries.
enum class DisconnectCause : std::uint8_t {
    None = 0,
    /// No connection could be opened in time.
    ConnectFailed = 1,
    /// The connection dropped.
    ConnectionLost = 2,
    /// The ticket was refused.
    InvalidAuthentication = 9,
    /// The service holds its most players already.
    MaxCcuReached = 12,
    /// The client itself disconnected.
    DisconnectByClient = 15,
};

struct RoomOptions {
    /// 2 to 255.
    int maxPlayers = 2;
    /// How long, in milliseconds, a player who leaves or drops keeps their seat as inactive.
    int playerTtl = 0;
};

struct RoomPlayer {
    int actor = 0;
    std::string nickname;
    bool active = true;
    bool isLocal = false;
    RoomTable properties;
};

/// A nickname as the log prints it, with a stand-in for none.
inline std::string_view NicknameInLog(std::string_view nickname) {
    return nickname.empty() ? "(no name)" : nickname;
}

/// A networked object as the service announced it.
struct RoomObject {
    int view = 0;
    std::string prefab;
    /// A player's object answers only to its owner; a scene object belongs to the room.
    bool scene = false;
    int owner = 0;
    RoomVector position{};
};

/// The room this client is in.
struct Room {
    std::string name;
    int maxPlayers = 0;
    bool open = true;
    int masterActor = 0;
    /// In actor order, the local player included; inactive players too, until their seat is gone.
    std::vector<RoomPlayer> players;
    /// The networked objects in the room, in view order. Those that were there before this client joined are
    /// raised by `onSpawn` right after `onJoinedRoom`.
    std::vector<RoomObject> objects;

    const RoomPlayer* Find(int actor) const;
    RoomPlayer* Find(int actor);
    const RoomObject* FindObject(int view) const;
    int PlayerCount() const { return static_cast<int>(players.size()); }
};

enum class RoomTarget : std::uint8_t { Others, All };

struct RoomClientOptions {
    /// Such as "ws://127.0.0.1:8080/socket/rooms".
    std::string endpoint;
    /// The player's session ticket, for the handshake.
    std::function<std::string()> authorization;
    /// Held back before sending and after receiving, in milliseconds each way, to play as if the service were far.
    int addedDelay = 0;
    /// A connection that has not said welcome by then fails.
    int connectTimeout = 10000;
};

/// The client of the server's room service (docs/rooms.md). Everything happens on the owner's thread: requests go
/// out at once, and what the service sends is raised from `Pump`, which the owner calls once a frame. The
/// transport's own workers never touch the events or the room.
class RoomClient {
public:
    explicit RoomClient(const Clock& clock);
    ~RoomClient();
    RoomClient(const RoomClient&) = delete;
    RoomClient& operator=(const RoomClient&) = delete;

    /// Starts connecting with that nickname; `onConnected` or `onDisconnected` tells how it went. A client that is
    /// connected or connecting disconnects first.
    void Connect(const RoomClientOptions& options, const std::string& nickname);
    /// Closes the connection; `onDisconnected` follows with `DisconnectByClient` unless it was closed already.
    void Disconnect();

    bool IsConnected() const;
    bool IsConnecting() const;
    /// The last measured round trip in milliseconds: the hello's until the first ping comes back, 0 before that.
    int RoundTripTime() const { return _roundTripTime; }
    const std::string& Nickname() const { return _nickname; }

    /// Joins the room of that name or creates it. Ignored unless connected and outside a room.
    void JoinOrCreateRoom(const std::string& name, const RoomOptions& options);
    /// Gives up the seat, which stays inactive for the room's time to live. Ignored outside a room.
    void LeaveRoom();
    bool InRoom() const { return _room.has_value(); }
    /// The room, while in one.
    const Room* CurrentRoom() const { return _room ? &*_room : nullptr; }
    /// This client's actor number in the room, 0 outside one.
    int LocalActor() const { return _localActor; }
    bool IsMasterClient() const;

    /// Merges the table into the player's locally and sends it.
    void SetPlayerProperties(int actor, const RoomTable& properties);
    void SetMasterClient(int actor);
    void CloseRoom();
    /// Sends to the others; with `All` the caller runs it itself.
    void RaiseEvent(std::uint8_t code, const RoomValue& data, RoomTarget target);
    /// A new view id of this client's for an object it creates; throws outside a room or past 999 objects.
    int AllocateViewId();
    void Spawn(const RoomObject& object);
    void Despawn(int view);
    void Rpc(int view, const std::string& name, const RoomValue::Array& args, RoomTarget target);
    void Stream(int view, const RoomValue& data);

    /// Raises what arrived, once the added delay has passed; drives the connection's time-outs and pings.
    void Pump();

    Event<> onConnected;
    Event<DisconnectCause> onDisconnected;
    /// True when this client created the room.
    Event<bool> onJoinedRoom;
    Event<std::int16_t, const std::string&> onCreateRoomFailed;
    Event<std::int16_t, const std::string&> onJoinRoomFailed;
    Event<> onLeftRoom;
    Event<const RoomPlayer&> onPlayerEnteredRoom;
    /// The player's record, already out of the room.
    Event<const RoomPlayer&> onPlayerLeftRoom;
    Event<int> onMasterClientSwitched;
    Event<int> onPlayerPropertiesUpdate;
    /// Code, content, sender's actor.
    Event<std::uint8_t, const RoomValue&, int> onEvent;
    Event<const RoomObject&> onSpawn;
    Event<int> onDespawn;
    /// View, name, arguments, sender's actor.
    Event<int, const std::string&, const RoomValue::Array&, int> onRpc;
    /// View, data, sender's actor.
    Event<int, const RoomValue&, int> onStream;

private:
    struct Delayed {
        std::int64_t due;
        std::string text;
    };

    void Send(Json message);
    /// Hands the text to the transport, unless the connection is gone.
    void Transmit(std::string text);
    void Receive(const std::string& text);
    void ReceiveInRoom(const std::string& op, const Json& message);
    void Joined(const Json& message);
    void Dropped(DisconnectCause cause);

    const Clock& _clock;
    std::unique_ptr<WsClient> _socket;
    std::uint64_t _connection = 0;
    bool _welcomed = false;
    std::int64_t _connectStarted = 0;
    std::int64_t _lastPing = 0;
    std::int64_t _helloSent = 0;
    int _roundTripTime = 0;
    int _addedDelay = 0;
    int _connectTimeout = 0;
    std::string _nickname;
    std::optional<Room> _room;
    int _localActor = 0;
    int _nextView = 1;
    std::deque<Delayed> _outgoing;
    std::deque<Delayed> _incoming;
};

}  // namespace quellmor
