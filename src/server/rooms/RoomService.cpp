/*
 * Runs the rooms by handing each JSON message to the handler its op names, once hello has admitted
 * the player. Join links a connection and a numbered seat to each other. Leaving and losing the
 * socket both go through Vacate, which unlinks them, passes on the master role and has Expire free
 * the seat, at once or after the room's time to live. A room ends with its last seat. No lock
 * guards the rooms or the player count, so messages, closings and seat timers must all run on one
 * thread.
 */
#include "server/rooms/RoomService.h"

#include "platform/base/Log.h"
#include "server/rooms/RoomConnection.h"
#include "server/sockets/SignedInUpgrade.h"

namespace quellmor {
namespace {

constexpr int MinPlayers = 2;
constexpr int MaxPlayers = 255;
// In milliseconds, as Vacate counts it, so a seat is kept for one minute at most.
constexpr int MaxPlayerTtl = 60'000;

/// The bidirectional controls and the zero-width characters, which would turn or hide the text around a name.
bool IsInvisibleControl(std::string_view character) {
    // The ranges tested below all lie between U+0800 and U+FFFF, which UTF-8 writes in three
    // bytes, so no other length can match.
    if (character.size() != 3) return false;
    const auto byte = [&](std::size_t at) {
        return static_cast<char32_t>(static_cast<unsigned char>(character[at]));
    };
    // Joins the payload bits of the three bytes: E2 80 8B gives 0x2000, 0 and 0x0B, which make
    // U+200B, the zero-width space.
    const char32_t code = (byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
    return (code >= 0x200B && code <= 0x200F) || (code >= 0x202A && code <= 0x202E) ||
           (code >= 0x2066 && code <= 0x2069) || code == 0xFEFF;
}

/// Control characters go, and the rest is cut to `limit` characters. The text is valid UTF-8 already.
std::string PlainNickname(std::string_view text, int limit) {
    std::string plain;
    int characters = 0;
    // The limit counts the characters kept, not bytes, and those removed do not use it up.
    for (std::size_t at = 0; at < text.size() && characters < limit;) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The lead byte tells the length: C3, as in "é", is below E0 and so starts two bytes.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const std::string_view character = text.substr(at, length);
        // This comes before the checks, since a `continue` that skipped it would look at the same
        // character for ever.
        at += length;
        // C0 and DEL, and the C1 controls, which UTF-8 writes as C2 80 to C2 9F.
        if (lead < 0x20 || lead == 0x7F) continue;
        if (lead == 0xC2 && character.size() == 2 && static_cast<unsigned char>(character[1]) < 0xA0) continue;
        if (IsInvisibleControl(character)) continue;
        plain += character;
        ++characters;
    }
    return plain;
}

Json Message(std::string_view op, Json::Object fields = {}) {
    fields.insert(fields.begin(), {"op", op});
    return fields;
}

}  // namespace

// The table's keys are views of string literals, which live as long as the program. An op is
// served only if it is listed here.
RoomService::RoomService(DatabaseThread& databaseThread, Store& store, int playersLimit)
    : _databaseThread(databaseThread),
      _store(store),
      _playersLimit(playersLimit),
      _handlers{{"hello", &RoomService::Hello},      {"ping", &RoomService::Ping},
                {"join", &RoomService::Join},        {"leave", &RoomService::Leave},
                {"props", &RoomService::Properties}, {"master", &RoomService::Master},
                {"close", &RoomService::Close},      {"event", &RoomService::RaiseEvent},
                {"spawn", &RoomService::Spawn},      {"despawn", &RoomService::Despawn},
                {"rpc", &RoomService::Rpc},          {"stream", &RoomService::Stream}} {}

RoomService::~RoomService() = default;

bool RoomService::Serves(std::string_view target) {
    // Only the query is cut off, so "/socket/rooms?v=1" is served and "/socket/rooms/" is not.
    // Without a '?' the whole target is compared.
    return target.substr(0, target.find('?')) == SocketPath;
}

void RoomService::Accept(std::unique_ptr<HttpUpgrade> upgrade) {
    // The callback keeps `this` and runs after the ticket check, so the service must outlive the
    // checks under way.
    AcceptSignedIn(_databaseThread, _store, std::move(upgrade), "Rooms",
                   [this](std::shared_ptr<HttpUpgrade> upgrade, std::string account) {
                       std::make_shared<RoomConnection>(*this, std::move(upgrade->stream), std::move(account))
                           ->Open(upgrade->request);
                   });
}

void RoomService::OnMessage(RoomConnection& connection, std::string_view text) {
    Json message;
    try {
        message = Json::Parse(text);
    } catch (const JsonError&) {
        return Drop(connection, "?", "it is not JSON");
    }
    const Json* op = message.Find("op");
    if (!op || !op->IsString()) return Drop(connection, "?", "it has no op");
    const auto handler = _handlers.find(op->AsString());
    if (handler == _handlers.end()) return Drop(connection, op->AsString(), "it is unknown");
    // Until hello has set the flag, no other handler runs, so they can rely on the nickname being
    // set and the player being counted.
    if (!connection.welcomed && handler->second != &RoomService::Hello)
        return Drop(connection, op->AsString(), "hello must come first");
    // A field of the wrong kind or value costs the sender that one message, not the connection.
    try {
        (this->*handler->second)(connection, message);
    } catch (const JsonError& error) {
        Drop(connection, op->AsString(), error.what());
    } catch (const RoomValueError& error) {
        Drop(connection, op->AsString(), error.what());
    }
}

void RoomService::OnClosed(RoomConnection& connection) {
    // The player may have left the room before the socket closed; Vacate then finds no room and
    // does nothing.
    Vacate(connection);
    // Only a welcomed connection was counted, so one refused by a full service must not lower the
    // count.
    if (std::exchange(connection.welcomed, false)) --_players;
}

void RoomService::Drop(const RoomConnection& connection, std::string_view op, std::string_view why) const {
    Log::Warning("[Rooms] Dropped {} from {} (actor {}): {}", op, connection.Player(), connection.actor, why);
}

void RoomService::Hello(RoomConnection& connection, const Json& message) {
    if (connection.welcomed) return Drop(connection, "hello", "it came twice");
    // With a limit of 100, the hundredth player is let in at a count of 99 and the next is
    // refused. Players count here whether or not they are in a room.
    if (_playersLimit > 0 && _players >= _playersLimit) {
        Log::Warning("[Rooms] Refused {}: the service holds {} players already", connection.Player(), _players);
        connection.Send(Message("refused", {{"cause", FullServiceCause}}).Text());
        return connection.CloseAfterSending();
    }
    const Json* nickname = message.Find("nickname");
    connection.nickname =
        PlainNickname(nickname && nickname->IsString() ? nickname->AsString() : "", MaxNicknameLength);
    // The flag and the count change together, since OnClosed takes one off the count exactly when
    // the flag is set.
    connection.welcomed = true;
    ++_players;
    connection.Send(Message("welcome").Text());
}

void RoomService::Ping(RoomConnection& connection, const Json& message) {
    connection.Send(Message("pong", {{"t", message["t"].AsInteger()}}).Text());
}

void RoomService::Join(RoomConnection& connection, const Json& message) {
    if (connection.room) return Drop(connection, "join", "it is in a room already");
    const std::string& name = message["room"].AsString();
    auto found = _rooms.find(name);
    if (found != _rooms.end()) {
        // One who comes back within the time to live gives up the seat they left, which may end the room.
        const HostedSeat* left = found->second->FindAccount(connection.Player());
        if (left && !left->connection) {
            // Expire may destroy the room, which would leave `found` dangling, hence the second
            // lookup. If the player was alone in it, the room is gone and this join creates a new
            // one.
            Expire(*found->second, left->actor);
            found = _rooms.find(name);
        }
    }
    const bool created = found == _rooms.end();
    if (created) {
        // The options are read only for a new room; one who joins an existing room gets its
        // options. The range check works on 64 bits, before the values are narrowed to int.
        const std::int64_t maxPlayers = message["maxPlayers"].AsInteger();
        const std::int64_t playerTtl = message["playerTtl"].AsInteger();
        if (maxPlayers < MinPlayers || maxPlayers > MaxPlayers || playerTtl < 0 || playerTtl > MaxPlayerTtl) {
            Log::Warning("[Rooms] Refused to create {} for {}: maxPlayers={} playerTtl={}", name,
                         connection.Player(), maxPlayers, playerTtl);
            return connection.Send(Message("createFailed", {{"code", HostedRoom::BadOptions},
                                                            {"message", "The room's options are out of range"}})
                                       .Text());
        }
        found = _rooms
                    .emplace(name, std::make_unique<HostedRoom>(name, static_cast<int>(maxPlayers),
                                                                static_cast<int>(playerTtl), connection.Executor()))
                    .first;
    }
    HostedRoom& room = *found->second;
    const auto refuse = [&](int code, std::string_view why) {
        Log::Warning("[Rooms] Refused {} a seat in {}: {}", connection.Player(), name, why);
        connection.Send(Message("joinFailed", {{"code", code}, {"message", why}}).Text());
    };
    // An inactive seat of this account was given up above, so a seat found here still has a live
    // connection.
    if (room.FindAccount(connection.Player()))
        return refuse(HostedRoom::AlreadySeated, "The account is in the room");
    if (!room.open) return refuse(HostedRoom::Closed, "The room is closed");
    // Inactive seats count too: a room for four with three players connected and one within the
    // time to live is full to a newcomer.
    if (static_cast<int>(room.seats.size()) >= room.maxPlayers) return refuse(HostedRoom::Full, "The room is full");

    // The number only goes up, so a new seat does not take the number of one that has ended.
    const int actor = room.nextActor++;
    HostedSeat& seat = room.seats[actor];
    seat.actor = actor;
    seat.account = connection.Player();
    seat.nickname = connection.nickname;
    seat.properties["playFabId"] = seat.account;
    // The seat and the connection point at each other without owning, so Vacate has to undo these
    // links before the connection goes.
    seat.connection = &connection;
    connection.room = &room;
    connection.actor = actor;
    // The role is taken over here without SetMaster's message, as the "joined" reply below already
    // carries the master and the objects.
    if (const HostedSeat* master = room.Find(room.master); !master || !master->connection) {
        // Nobody was there to hand the room over to.
        room.master = actor;
        for (auto& [view, object] : room.objects) {
            if (object.scene) object.owner = actor;
        }
    }

    // Built after the seat and any change of master, so the newcomer sees itself in the list and
    // the scene objects with their new owner. Inactive seats are listed as well.
    Json::Array players;
    for (const auto& [number, other] : room.seats) players.push_back(room.PlayerJson(other));
    Json::Array objects;
    for (const auto& [view, object] : room.objects) objects.push_back(HostedRoom::ObjectJson(object));
    connection.Send(Message("joined", {{"room", name},
                                       {"created", created},
                                       {"actor", actor},
                                       {"master", room.master},
                                       {"maxPlayers", room.maxPlayers},
                                       {"open", room.open},
                                       {"players", std::move(players)},
                                       {"objects", std::move(objects)}})
                        .Text());
    room.SendToOthers(actor, Message("entered", {{"player", room.PlayerJson(seat)}}));
}

void RoomService::Leave(RoomConnection& connection, const Json&) {
    if (!connection.room) return Drop(connection, "leave", "it is in no room");
    // Leaving on purpose also keeps the seat for the time to live, just as a lost connection does.
    Vacate(connection);
    connection.Send(Message("left").Text());
}

void RoomService::Vacate(RoomConnection& connection) {
    // Both links are cleared first, so a second call for the same connection, as when it closes
    // after a leave, returns at once.
    HostedRoom* room = std::exchange(connection.room, nullptr);
    const int actor = std::exchange(connection.actor, 0);
    if (!room) return;
    HostedSeat& seat = *room->Find(actor);
    // Cleared before the next master is sought, so that this seat already counts as inactive.
    seat.connection = nullptr;
    room->SendToOthers(actor, Message("inactive", {{"actor", actor}}));
    if (room->master == actor) {
        const HostedSeat* next = room->FirstActive();
        // With nobody active the master becomes 0, and the next to join takes the role.
        SetMaster(*room, next ? next->actor : 0);
    }
    // With a time to live of 0 the others get "inactive" and "playerLeft" in a row; with 5000 the
    // second follows five seconds later.
    if (room->playerTtl == 0) return Expire(*room, actor);
    seat.expiry =
        std::make_unique<boost::asio::steady_timer>(room->executor, std::chrono::milliseconds(room->playerTtl));
    // The seat's end cancels the wait, so a wait that completes finds its room and seat.
    seat.expiry->async_wait([this, room, actor](boost::system::error_code fault) {
        // A cancelled wait arrives with an error and must not touch the room, which may be gone.
        if (!fault) Expire(*room, actor);
    });
}

void RoomService::Expire(HostedRoom& room, int actor) {
    room.seats.erase(actor);
    room.SendToAll(Message("playerLeft", {{"actor", actor}}));
    // A copy of the key, which goes with the room.
    if (room.seats.empty()) _rooms.erase(std::string(room.name));
}

void RoomService::SetMaster(HostedRoom& room, int actor) {
    room.master = actor;
    if (actor == 0) return;
    // Scene objects belong to the room, and so answer to whoever is its master client.
    for (auto& [view, object] : room.objects) {
        if (object.scene) object.owner = actor;
    }
    room.SendToAll(Message("master", {{"actor", actor}}));
}

void RoomService::Master(RoomConnection& connection, const Json& message) {
    HostedRoom* room = connection.room;
    if (!room) return Drop(connection, "master", "it is in no room");
    if (room->master != connection.actor) return Drop(connection, "master", "it is not the master client");
    const std::int64_t actor = message["actor"].AsInteger();
    const HostedSeat* seat =
        actor > 0 && actor <= MaxPlayers * 1000 ? room->Find(static_cast<int>(actor)) : nullptr;
    if (!seat || !seat->connection) return Drop(connection, "master", "no such active player");
    // Naming the present master is accepted and changes nothing, so no message goes out.
    if (actor != room->master) SetMaster(*room, static_cast<int>(actor));
}

void RoomService::Close(RoomConnection& connection, const Json&) {
    HostedRoom* room = connection.room;
    if (!room) return Drop(connection, "close", "it is in no room");
    if (room->master != connection.actor) return Drop(connection, "close", "it is not the master client");
    // A second close is silent. The players inside stay; only Join looks at the flag, to turn
    // newcomers away.
    if (!std::exchange(room->open, false)) return;
    room->SendToAll(Message("closed"));
}

}  // namespace quellmor
