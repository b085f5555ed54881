/*
 * Speaks the client side of the room service as JSON text messages, each led by an `op`, and keeps
 * a local copy of the joined room. Requests pass through `Send`, which hands the text to
 * `Transmit` or queues it in `_outgoing` while a delay is added. `Pump` moves arrived text into
 * `_incoming`, notices a new or lost connection, and passes what is due to `Receive`, which splits
 * it between `Joined` and `ReceiveInRoom`. The order is fixed: the connection opens, hello goes
 * out, welcome comes back, and only then can a room be joined. Nearly every end of a connection
 * runs through `Dropped`, which resets the state before it tells the listeners.
 */
#include "platform/rooms/RoomClient.h"

#include <algorithm>
#include <stdexcept>

#include "platform/base/Log.h"
#include "platform/net/WsClient.h"

namespace quellmor {
namespace {

// In milliseconds, counted from the last ping sent, not from its answer.
constexpr int PingInterval = 1000;
/// Between attempts to open the connection while `connectTimeout` lasts.
constexpr int RetryInterval = 250;
/// How long the receiver rests while no connection is open.
constexpr int IdleReadInterval = 5;
// Each actor owns a block of this many view ids, so two clients can number their objects without
// asking the service.
constexpr int ViewsPerActor = 1000;
/// The HTTP status with which the service refuses the ticket of a handshake.
constexpr int Unauthorized = 401;
/// The one key of another player's table that the master client writes.
constexpr std::string_view SpawnPointKey = "spawnPointIndex";

// Puts `op` ahead of the given fields, whose order is kept. `fields` is taken by value, so the
// insert leaves the caller's object alone.
Json Message(std::string_view op, Json::Object fields = {}) {
    fields.insert(fields.begin(), {"op", op});
    return fields;
}

const char* TargetName(RoomTarget target) {
    return target == RoomTarget::All ? "all" : "others";
}

// Json integers are 64 bits wide; a number such as 3000000000 throws here instead of being cut to
// a wrong actor or view.
int IntOf(const Json& message, std::string_view key) {
    const std::int64_t value = message[key].AsInteger();
    if (value < INT32_MIN || value > INT32_MAX) throw JsonError("out of range", std::string(key));
    return static_cast<int>(value);
}

// The local actor is a parameter because `Joined` reads the players before it has stored
// `_localActor`.
RoomPlayer PlayerFrom(const Json& json, int localActor) {
    RoomPlayer player{.actor = IntOf(json, "actor"),
                      .nickname = json["nickname"].AsString(),
                      .active = json["active"].AsBool(),
                      .properties = TableFromJson(json["props"])};
    player.isLocal = player.actor == localActor;
    return player;
}

// Any kind but "scene" counts as a player's object. The position has to be a tagged vector such as
// {"v":[1,0,2]}; another kind makes `As` throw, and `Receive` then drops the whole message.
RoomObject ObjectFrom(const Json& json) {
    return {.view = IntOf(json, "view"),
            .prefab = json["prefab"].AsString(),
            .scene = json["kind"].AsString() == "scene",
            .owner = IntOf(json, "owner"),
            .position = RoomValue::FromJson(json["pos"]).As<RoomVector>()};
}

// Only an integer cause of 12 is told apart. A missing cause, one of another type or another
// number becomes `ConnectFailed`.
DisconnectCause CauseOf(const Json& message) {
    const Json* cause = message.Find("cause");
    if (cause && cause->IsInteger() && cause->AsInteger() == static_cast<int>(DisconnectCause::MaxCcuReached))
        return DisconnectCause::MaxCcuReached;
    return DisconnectCause::ConnectFailed;
}

}  // namespace

// Gives null for an actor without a seat. The pointer leads into `players`, so it holds only until
// that vector changes.
const RoomPlayer* Room::Find(int actor) const {
    const auto player =
        std::find_if(players.begin(), players.end(), [&](const auto& p) { return p.actor == actor; });
    return player == players.end() ? nullptr : &*player;
}

RoomPlayer* Room::Find(int actor) {
    // Casting the const away is allowed because this overload runs only on a room that is not
    // const.
    return const_cast<RoomPlayer*>(std::as_const(*this).Find(actor));
}

const RoomObject* Room::FindObject(int view) const {
    const auto object = std::find_if(objects.begin(), objects.end(), [&](const auto& o) { return o.view == view; });
    return object == objects.end() ? nullptr : &*object;
}

RoomClient::RoomClient(const Clock& clock) : _clock(clock) {}

// Defined here, where `WsClient` is a complete type: the header only declares it, and `unique_ptr`
// needs the whole type to delete it.
RoomClient::~RoomClient() = default;

void RoomClient::Connect(const RoomClientOptions& options, const std::string& nickname) {
    // The old connection's listeners hear of its end here, before any of the new connection's
    // state is set.
    if (_socket) Disconnect();
    _nickname = nickname;
    // A negative delay counts as none, so `Send` takes the direct way.
    _addedDelay = std::max(0, options.addedDelay);
    _connectTimeout = options.connectTimeout;
    _connectStarted = _clock.Now();
    _socket = std::make_unique<WsClient>();
    Log::Info("[Rooms] Connecting to {}", options.endpoint);
    try {
        _socket->Connect({.wsEndpoint = options.endpoint,
                          .reconnectDelayInterval = RetryInterval,
                          .readMessageInterval = IdleReadInterval,
                          .authorization = options.authorization,
                          .logMessages = false});
    } catch (const std::invalid_argument& error) {
        Log::Warning("[Rooms] Cannot connect: {}", error.what());
        // `onDisconnected` is raised from inside `Connect` in this case, so a caller must have its
        // listeners in place before the call.
        Dropped(DisconnectCause::ConnectFailed);
    }
}

void RoomClient::Disconnect() {
    if (!_socket) return;
    // What was sent before the goodbye goes ahead of it, as it would over a far connection: a match's last
    // results must not be lost to the added delay.
    while (!_outgoing.empty()) {
        Transmit(std::move(_outgoing.front().text));
        _outgoing.pop_front();
    }
    Dropped(DisconnectCause::DisconnectByClient);
}

bool RoomClient::IsConnected() const {
    // An open transport is not enough: until the welcome is handled the client still counts as
    // connecting.
    return _socket && _welcomed;
}

bool RoomClient::IsConnecting() const {
    return _socket && !_welcomed;
}

void RoomClient::JoinOrCreateRoom(const std::string& name, const RoomOptions& options) {
    // Sends the request and no more; `_room` stays empty until the service answers "joined".
    if (!IsConnected() || _room) return;
    Send(Message("join", {{"room", name}, {"maxPlayers", options.maxPlayers}, {"playerTtl", options.playerTtl}}));
}

void RoomClient::LeaveRoom() {
    // The room is kept until "left" comes back, so `InRoom` stays true for a while after this
    // call.
    if (_room) Send(Message("leave"));
}

bool RoomClient::IsMasterClient() const {
    // Actor 0 means no seat, so a master of 0 never matches this client.
    return _room && _localActor != 0 && _room->masterActor == _localActor;
}

void RoomClient::SetPlayerProperties(int actor, const RoomTable& properties) {
    if (!_room) return;
    // Locally only what the service takes: one's own table but the slot, and the master client's slots.
    if (RoomPlayer* player = _room->Find(actor)) {
        for (const auto& [key, value] : properties) {
            // With local actor 1 as master, a table {spawnPointIndex: 4, ready: true} for actor 2
            // changes only the slot here. The full table is still sent, and `ready` shows up once
            // a "props" message brings it. No event is raised for the local change.
            if (key == SpawnPointKey ? IsMasterClient() : actor == _localActor) player->properties[key] = value;
        }
    }
    Send(Message("props", {{"actor", actor}, {"props", TableToJson(properties)}}));
}

void RoomClient::SetMasterClient(int actor) {
    // `masterActor` is not touched here; it changes with the "master" message, so that scene
    // objects get their new owner in the same step.
    if (_room) Send(Message("master", {{"actor", actor}}));
}

void RoomClient::CloseRoom() {
    if (_room) Send(Message("close"));
}

void RoomClient::RaiseEvent(std::uint8_t code, const RoomValue& data, RoomTarget target) {
    if (_room) Send(Message("event", {{"code", code}, {"to", TargetName(target)}, {"data", data.ToJson()}}));
}

// Counts from 1 to 999 within the actor's block: actor 3 gets 3001, 3002 and so on to 3999, and
// the next call throws. The count starts over with each joined room, and `Despawn` gives no number
// back.
int RoomClient::AllocateViewId() {
    if (!_room) throw std::logic_error("A view id is given only in a room");
    if (_nextView >= ViewsPerActor) throw std::logic_error("This client has made all its networked objects");
    return _localActor * ViewsPerActor + _nextView++;
}

void RoomClient::Spawn(const RoomObject& object) {
    if (!_room) return;
    RoomObject mine = object;
    // Whatever owner the caller filled in is replaced by this client, for scene objects as well.
    mine.owner = _localActor;
    const auto at = std::lower_bound(_room->objects.begin(), _room->objects.end(), mine.view,
                                     [](const RoomObject& o, int view) { return o.view < view; });
    // Inserted at its place by view, since the "spawn" branch of `ReceiveInRoom` searches this
    // list by halving. `onSpawn` is not raised for the caller's own object.
    _room->objects.insert(at, mine);
    Send(Message("spawn", {{"view", mine.view},
                           {"prefab", mine.prefab},
                           {"kind", mine.scene ? "scene" : "player"},
                           {"pos", RoomValue(mine.position).ToJson()}}));
}

void RoomClient::Despawn(int view) {
    if (!_room) return;
    // Removed at once and without `onDespawn`. Should the service report the same view later, the
    // "despawn" branch finds nothing and stays silent.
    std::erase_if(_room->objects, [&](const RoomObject& o) { return o.view == view; });
    Send(Message("despawn", {{"view", view}}));
}

void RoomClient::Rpc(int view, const std::string& name, const RoomValue::Array& args, RoomTarget target) {
    if (!_room) return;
    Json::Array values;
    values.reserve(args.size());
    for (const RoomValue& arg : args) values.push_back(arg.ToJson());
    Send(Message("rpc", {{"view", view}, {"name", name}, {"to", TargetName(target)}, {"args", std::move(values)}}));
}

void RoomClient::Stream(int view, const RoomValue& data) {
    if (_room) Send(Message("stream", {{"view", view}, {"data", data.ToJson()}}));
}

void RoomClient::Send(Json message) {
    // The text is made now, so a delayed message carries the values of the moment of the call. It
    // then waits in `_outgoing` until a `Pump` at or after its due time.
    std::string text = message.Text();
    if (_addedDelay > 0) {
        _outgoing.push_back({_clock.Now() + _addedDelay, std::move(text)});
    } else {
        Transmit(std::move(text));
    }
}

void RoomClient::Transmit(std::string text) {
    // Text is silently discarded while `_connection` is 0, which is the case until `Pump` has seen
    // the connection open.
    if (_socket && _connection != 0) _socket->Send(std::move(text), _connection);
}

void RoomClient::Pump() {
    if (!_socket) return;
    // One reading of the clock serves the whole call, so with no added delay a message taken from
    // the transport is due in this same `Pump`. The delay counts from here, not from the moment
    // the transport received the text.
    const std::int64_t now = _clock.Now();
    while (std::optional<std::string> text = _socket->receiveQueue.TryPop())
        _incoming.push_back({now + _addedDelay, std::move(*text)});

    // The same ticket would only be refused again.
    if (_connection == 0 && _socket->RefusedStatus() == Unauthorized) {
        Log::Warning("[Rooms] The service refused the ticket");
        return Dropped(DisconnectCause::InvalidAuthentication);
    }
    // The transport would open a new connection by itself, but a room does not survive its connection.
    const std::uint64_t open = _socket->OpenConnection();
    if (_connection == 0 && open != 0) {
        // Set before the hello, because `Transmit` discards text while this is 0.
        _connection = open;
        _helloSent = now;
        Send(Message("hello", {{"nickname", _nickname}}));
    } else if (_connection != 0 && open != _connection) {
        // What came before the drop, such as a refusal, still counts, and at once.
        while (_socket && !_incoming.empty()) {
            const std::string text = std::move(_incoming.front().text);
            _incoming.pop_front();
            Receive(text);
        }
        if (_socket) Dropped(DisconnectCause::ConnectionLost);
        return;
    }

    // Stopping at the first message not yet due is enough: they all got the same delay, so the
    // queue is in due order.
    while (!_outgoing.empty() && _outgoing.front().due <= now) {
        Transmit(std::move(_outgoing.front().text));
        _outgoing.pop_front();
    }
    // Measured from `Connect`, so retries, the handshake and the added delay all use up this time.
    // Started at 5000 with a limit of 10000, it fails from 15000 on.
    if (!_welcomed && now - _connectStarted >= _connectTimeout) {
        Log::Warning("[Rooms] No welcome within {} ms", _connectTimeout);
        return Dropped(DisconnectCause::ConnectFailed);
    }
    if (_welcomed && now - _lastPing >= PingInterval) {
        _lastPing = now;
        // The service gets the send time along with the ping and the pong brings it back, so no
        // list of open pings is needed.
        Send(Message("ping", {{"t", now}}));
    }
    // A listener may disconnect, or connect anew, which empties the queue.
    while (_socket && !_incoming.empty() && _incoming.front().due <= now) {
        // Taken out of the queue before it is handled, as a listener called from `Receive` may
        // lead to `Dropped`, which clears the queue.
        const std::string text = std::move(_incoming.front().text);
        _incoming.pop_front();
        Receive(text);
    }
}

// A message that cannot be read is logged and skipped; the connection and the room stay.
void RoomClient::Receive(const std::string& text) {
    try {
        const Json message = Json::Parse(text);
        const std::string& op = message["op"].AsString();
        if (op == "welcome") {
            // Only the first welcome of a connection counts; a repeated one raises nothing.
            if (std::exchange(_welcomed, true)) return;
            _lastPing = _clock.Now();
            // The first round trip, so that it is known to those who hear of the connection.
            _roundTripTime = static_cast<int>(std::clamp<std::int64_t>(_lastPing - _helloSent, 0, INT32_MAX));
            Log::Info("[Rooms] Connected as {} ({} ms)", NicknameInLog(_nickname), _roundTripTime);
            // Sent before the event, since a listener may disconnect.
            Send(Message("ping", {{"t", _lastPing}}));
            onConnected.Raise();
        } else if (op == "refused") {
            Dropped(CauseOf(message));
        } else if (op == "pong") {
            // A ping stamped 5000 and handled at 5080 gives 80. An added delay of 100 raises the
            // figure by at least 200, as it applies both ways. The clamp turns a time from the
            // future into 0.
            _roundTripTime =
                static_cast<int>(std::clamp<std::int64_t>(_clock.Now() - message["t"].AsInteger(), 0, INT32_MAX));
        } else if (op == "joined") {
            Joined(message);
        } else if (op == "joinFailed" || op == "createFailed") {
            const auto code = static_cast<std::int16_t>(IntOf(message, "code"));
            const std::string& why = message["message"].AsString();
            Log::Info("[Rooms] {} {}: {}", op, code, why);
            (op == "joinFailed" ? onJoinRoomFailed : onCreateRoomFailed).Raise(code, why);
        } else if (_room) {
            // Outside a room these messages are ignored, such as an event that arrives after
            // "left".
            ReceiveInRoom(op, message);
        }
    } catch (const JsonError& error) {
        Log::Warning("[Rooms] Dropped a message that is not understood: {}", error.what());
    } catch (const RoomValueError& error) {
        Log::Warning("[Rooms] Dropped a message that is not understood: {}", error.what());
    }
}

void RoomClient::Joined(const Json& message) {
    if (_room) return;
    // Built aside and stored once its fields are read, so an error on the way leaves the client
    // outside the room and not in a half-filled one.
    Room room{.name = message["room"].AsString(),
              .maxPlayers = IntOf(message, "maxPlayers"),
              .open = message["open"].AsBool(),
              .masterActor = IntOf(message, "master")};
    const int actor = IntOf(message, "actor");
    for (const Json& player : message["players"].AsArray()) room.players.push_back(PlayerFrom(player, actor));
    for (const Json& object : message["objects"].AsArray()) room.objects.push_back(ObjectFrom(object));
    // Sorted because later arrivals are placed with `lower_bound`, which relies on this order.
    std::ranges::sort(room.players, {}, &RoomPlayer::actor);
    std::ranges::sort(room.objects, {}, &RoomObject::view);
    // The room, the actor and the view count are all set before the event, so a listener can
    // already spawn objects and send.
    _room = std::move(room);
    _localActor = actor;
    _nextView = 1;
    Log::Info("[Rooms] Joined {} as actor {}", _room->name, actor);
    onJoinedRoom.Raise(message["created"].AsBool());
    // A copy, since a listener may change the room or leave it.
    const std::vector<RoomObject> objects = _room ? _room->objects : std::vector<RoomObject>{};
    for (const RoomObject& object : objects) {
        if (!_room || !_room->FindObject(object.view)) break;
        onSpawn.Raise(object);
    }
}

// Needs `_room` to be set, as `Receive` checks. A listener may leave or disconnect, which would
// end `room`, so each branch raises its event as its last step.
void RoomClient::ReceiveInRoom(const std::string& op, const Json& message) {
    Room& room = *_room;
    if (op == "event") {
        const int code = IntOf(message, "code");
        // Checked before the cast: 256 would otherwise pass as code 0.
        if (code < 0 || code > 255) throw JsonError("out of range", "code");
        onEvent.Raise(static_cast<std::uint8_t>(code), RoomValue::FromJson(message["data"]),
                      IntOf(message, "from"));
    } else if (op == "rpc") {
        RoomValue::Array args;
        for (const Json& arg : message["args"].AsArray()) args.push_back(RoomValue::FromJson(arg));
        onRpc.Raise(IntOf(message, "view"), message["name"].AsString(), args, IntOf(message, "from"));
    } else if (op == "stream") {
        onStream.Raise(IntOf(message, "view"), RoomValue::FromJson(message["data"]), IntOf(message, "from"));
    } else if (op == "props") {
        RoomPlayer* player = room.Find(IntOf(message, "actor"));
        if (!player) return;
        // The table is replaced, not merged: a key the message lacks is gone, even if
        // `SetPlayerProperties` had put it there.
        player->properties = TableFromJson(message["props"]);
        onPlayerPropertiesUpdate.Raise(player->actor);
    } else if (op == "entered") {
        RoomPlayer player = PlayerFrom(message["player"], _localActor);
        // A player who already has a seat is not added twice and raises no event.
        if (room.Find(player.actor)) return;
        const auto at = std::ranges::lower_bound(room.players, player.actor, {}, &RoomPlayer::actor);
        const RoomPlayer& entered = *room.players.insert(at, std::move(player));
        onPlayerEnteredRoom.Raise(RoomPlayer(entered));
    } else if (op == "inactive") {
        // The seat and the record stay; only "playerLeft" removes them.
        if (RoomPlayer* player = room.Find(IntOf(message, "actor"))) player->active = false;
    } else if (op == "playerLeft") {
        const int actor = IntOf(message, "actor");
        const auto gone = std::ranges::find(room.players, actor, &RoomPlayer::actor);
        if (gone == room.players.end()) return;
        // Moved out before the erase, so the listener gets the full record while the room no
        // longer lists the player.
        const RoomPlayer player = std::move(*gone);
        room.players.erase(gone);
        onPlayerLeftRoom.Raise(player);
    } else if (op == "master") {
        const int actor = IntOf(message, "actor");
        room.masterActor = actor;
        // Scene objects follow the master: when it passes from actor 1 to 2 they all become 2's,
        // while players' objects keep their owner.
        for (RoomObject& object : room.objects) {
            if (object.scene) object.owner = actor;
        }
        onMasterClientSwitched.Raise(actor);
    } else if (op == "closed") {
        room.open = false;
    } else if (op == "spawn") {
        const RoomObject object = ObjectFrom(message);
        // A view already listed is ignored, which also covers objects this client added itself in
        // `Spawn`.
        if (room.FindObject(object.view)) return;
        const auto at = std::ranges::lower_bound(room.objects, object.view, {}, &RoomObject::view);
        room.objects.insert(at, object);
        onSpawn.Raise(object);
    } else if (op == "despawn") {
        const int view = IntOf(message, "view");
        if (std::erase_if(room.objects, [&](const RoomObject& o) { return o.view == view; }) == 0) return;
        onDespawn.Raise(view);
    } else if (op == "left") {
        // Only the room ends; the connection stays welcomed, so another room can be joined
        // straight away.
        _room.reset();
        _localActor = 0;
        Log::Info("[Rooms] Left the room");
        onLeftRoom.Raise();
    }
}

// Everything is reset before the first event, so a listener sees a client that is neither
// connected nor in a room and may call `Connect` from there. The old socket sits in a local
// variable, out of reach of that new connection, and is destroyed on return. `onLeftRoom` comes
// before `onDisconnected`, and only if there was a room.
void RoomClient::Dropped(DisconnectCause cause) {
    const std::unique_ptr<WsClient> socket = std::move(_socket);
    _connection = 0;
    _welcomed = false;
    _outgoing.clear();
    _incoming.clear();
    const bool wasInRoom = _room.has_value();
    _room.reset();
    _localActor = 0;
    if (socket) socket->Close();
    Log::Info("[Rooms] Disconnected, cause {}", static_cast<int>(cause));
    if (wasInRoom) onLeftRoom.Raise();
    onDisconnected.Raise(cause);
}

}  // namespace quellmor
