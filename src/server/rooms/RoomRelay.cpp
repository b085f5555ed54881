// What players of a room send one another: properties, raised events, networked objects, remote calls and
// streams, each checked against the rules of the room.
#include <algorithm>
#include <array>
#include <string_view>

#include "server/rooms/RoomConnection.h"
#include "server/rooms/RoomService.h"

namespace quellmor {
namespace {

const std::string SpawnPointKey = "spawnPointIndex";
const std::string PlayFabIdKey = "playFabId";
// The view ids of an actor follow from its number: actor 3 may use 3001 to 3999.
constexpr int ViewsPerActor = 1000;
/// Calls that only the master client may make, on any object.
constexpr std::array<std::string_view, 3> MasterCalls{"AddCrystalPointsRpc", "ProcessGameOverRpc", "GameOverRpc"};

Json Message(std::string_view op, Json::Object fields) {
    fields.insert(fields.begin(), {"op", op});
    return fields;
}

// Compares in 64 bits before narrowing, since 4294967297 cast to int would come out as 1. Ids from
// 1 to 1,000,000 pass; others end the call with an exception, not through Drop.
int ViewOf(const Json& message) {
    const std::int64_t view = message["view"].AsInteger();
    if (view <= 0 || view > std::int64_t{1000} * ViewsPerActor) throw JsonError("the view id is out of range");
    return static_cast<int>(view);
}

}  // namespace

// Merges the sent table into that of a seat and sends the result to the room. Players write their
// own table; in another's, the master client can write only spawnPointIndex. Keys that the message
// does not name keep their values.
void RoomService::Properties(RoomConnection& connection, const Json& message) {
    HostedRoom* room = connection.room;
    if (!room) return Drop(connection, "props", "it is in no room");
    const std::int64_t actor = message["actor"].AsInteger();
    // The bounds are checked before the cast, so that a huge number cannot wrap round to
    // somebody's actor number.
    HostedSeat* seat = actor > 0 && actor < room->nextActor ? room->Find(static_cast<int>(actor)) : nullptr;
    if (!seat) return Drop(connection, "props", "no such player");
    RoomTable written = TableFromJson(message["props"]);
    if (seat->actor != connection.actor) {
        if (room->master != connection.actor) return Drop(connection, "props", "another player's table");
        // The master client sends the whole table as it sees it; only the slot is its to write.
        const auto slot = written.find(SpawnPointKey);
        if (slot == written.end()) return Drop(connection, "props", "another player's table");
        // Copied out before written is replaced, because slot points into written.
        RoomTable kept{{slot->first, slot->second}};
        written = std::move(kept);
    } else if (const auto slot = written.find(SpawnPointKey);
               slot != written.end() && room->master != connection.actor) {
        // A player's own table carries back the slot the master gave it, which is no change; the slot stays the
        // master's either way.
        const auto held = seat->properties.find(SpawnPointKey);
        // There is no return here: only the slot is taken out, and the rest of the table is still
        // applied. If the seat holds 2, sending 2 passes quietly and sending 3 leads to Drop; the
        // seat keeps 2 either way.
        if (held == seat->properties.end() || !(held->second == slot->second))
            Drop(connection, "spawnPointIndex", "the slots are the master client's to write");
        written.erase(slot);
    }
    for (auto& [key, value] : written) seat->properties[key] = std::move(value);
    // Comes after the merge, so that a playFabId sent by a client is overwritten with the seat's
    // account.
    seat->properties[PlayFabIdKey] = seat->account;
    // The sender gets the merged table too, and so learns which values the room holds now.
    room->SendToAll(Message("props", {{"actor", seat->actor}, {"props", TableToJson(seat->properties)}}));
}

void RoomService::RaiseEvent(RoomConnection& connection, const Json& message) {
    HostedRoom* room = connection.room;
    if (!room) return Drop(connection, "event", "it is in no room");
    const std::int64_t code = message["code"].AsInteger();
    if (code < 0 || code > 255) return Drop(connection, "event", "the code is out of range");
    if (code == 0 && room->master != connection.actor) return Drop(connection, "event", "code 0 is the master's");
    // The sender's number comes from the connection, not from the message. The event is not
    // stored, so a player who joins later does not get it from here.
    room->SendToOthers(connection.actor,
                       Message("event", {{"code", code}, {"from", connection.actor}, {"data", message["data"]}}));
}

void RoomService::Spawn(RoomConnection& connection, const Json& message) {
    HostedRoom* room = connection.room;
    if (!room) return Drop(connection, "spawn", "it is in no room");
    const int view = ViewOf(message);
    if (view / ViewsPerActor != connection.actor || view % ViewsPerActor == 0)
        return Drop(connection, "spawn", "the view id is not the sender's");
    if (room->objects.contains(view)) return Drop(connection, "spawn", "the view id is taken");
    const std::string& kind = message["kind"].AsString();
    if (kind != "player" && kind != "scene") return Drop(connection, "spawn", "unknown kind");
    const std::string& prefab = message["prefab"].AsString();
    if (prefab.empty()) return Drop(connection, "spawn", "no prefab");
    const Json& position = message["pos"];
    // The result is dropped: the conversion is there to fail on a position that is not a vector,
    // before the object is stored.
    RoomValue::FromJson(position).As<RoomVector>();

    const bool scene = kind == "scene";
    if (scene && room->master != connection.actor)
        return Drop(connection, "spawn", "scene objects are the master's");
    // Scene objects do not count, so the master client may own many of them beside its one player
    // object.
    const auto ownAvatar = [&](const auto& entry) {
        return !entry.second.scene && entry.second.owner == connection.actor;
    };
    if (!scene && std::ranges::any_of(room->objects, ownAvatar))
        return Drop(connection, "spawn", "the player has an object already");
    // operator[] creates the entry, so it has to wait until every check has passed; earlier, a
    // refused spawn would leave an empty object behind.
    HostedObject& object = room->objects[view];
    object = {.view = view, .prefab = prefab, .scene = scene, .owner = connection.actor, .position = position};
    room->SendToOthers(connection.actor, Message("spawn", HostedRoom::ObjectJson(object).AsObject()));
}

void RoomService::Despawn(RoomConnection& connection, const Json& message) {
    HostedRoom* room = connection.room;
    if (!room) return Drop(connection, "despawn", "it is in no room");
    const int view = ViewOf(message);
    const auto object = room->objects.find(view);
    if (object == room->objects.end()) return Drop(connection, "despawn", "no such object");
    if (object->second.owner != connection.actor) return Drop(connection, "despawn", "not the object's owner");
    room->objects.erase(object);
    room->SendToOthers(connection.actor, Message("despawn", {{"view", view}}));
}

void RoomService::Rpc(RoomConnection& connection, const Json& message) {
    HostedRoom* room = connection.room;
    if (!room) return Drop(connection, "rpc", "it is in no room");
    const int view = ViewOf(message);
    const std::string& name = message["name"].AsString();
    const Json& args = message["args"];
    // Called only to fail when the arguments are not an array; they are passed on as they came.
    args.AsArray();
    const auto object = room->objects.find(view);
    if (object == room->objects.end()) return Drop(connection, "rpc", "no such object");
    const HostedObject& target = object->second;
    const bool masterCall = std::find(MasterCalls.begin(), MasterCalls.end(), name) != MasterCalls.end();
    // Two conditions add up. A call listed in MasterCalls needs the master client, and a call on a
    // player's object, or SyncStartMatchTimeRpc on any object, needs the owner. So on a scene
    // object owned by actor 1, who is master, actor 2 may make an unlisted call, but neither
    // GameOverRpc nor SyncStartMatchTimeRpc.
    bool allowed = !masterCall || room->master == connection.actor;
    if (!target.scene || name == "SyncStartMatchTimeRpc") allowed = allowed && target.owner == connection.actor;
    if (!allowed) return Drop(connection, "rpc", name + " is not the sender's to make");
    room->SendToOthers(
        connection.actor,
        Message("rpc", {{"view", view}, {"name", name}, {"from", connection.actor}, {"args", args}}));
}

// Passes on the owner's running updates of an object. The data is neither inspected nor kept, so
// the position stored by Spawn does not change here.
void RoomService::Stream(RoomConnection& connection, const Json& message) {
    HostedRoom* room = connection.room;
    if (!room) return Drop(connection, "stream", "it is in no room");
    const int view = ViewOf(message);
    const auto object = room->objects.find(view);
    if (object == room->objects.end()) return Drop(connection, "stream", "no such object");
    if (object->second.owner != connection.actor) return Drop(connection, "stream", "not the object's owner");
    room->SendToOthers(connection.actor,
                       Message("stream", {{"view", view}, {"from", connection.actor}, {"data", message["data"]}}));
}

}  // namespace quellmor
