/*
 * Turns the room client's callbacks into this component's own events, with a log line for each.
 * `CreateRoom` only sends the request; the outcome comes back through the client as a join, with a
 * flag for a newly made room, or as one of the two failures. Events that carry a room are raised
 * only while the client has a current one.
 */
#include "arena/connection/PhotonRoomsHandler.h"

#include "arena/network/PhotonNetwork.h"
#include "platform/base/Log.h"

namespace quellmor {

RoomOptions PhotonRoomsHandler::OptionsOf(const BattleDefinition& battleDefinition) {
    return {.maxPlayers = battleDefinition.RoomSize(), .playerTtl = PlayerTtl};
}

RoomClient* PhotonRoomsHandler::Client() const {
    return _network ? _network->client : nullptr;
}

void PhotonRoomsHandler::OnCreate() {
    _network = GetScene().Find<PhotonNetwork>();
    RoomClient* client = Client();
    if (!client) return;
    client->onJoinedRoom.Add(*this, [this, client](bool created) {
        // The table published before the join goes out before anyone hears of the join.
        _network->FlushLocalProperties();
        // The client reports a new room and a joined one by the same event. For a new room
        // `onCreatedRoom` comes first and `onJoinedRoom` follows, so code that serves both cases
        // needs only the latter.
        if (created) {
            Log::Info("[Multiplayer] OnCreatedRoom");
            onCreatedRoom.Raise();
        }
        Log::Info("[Multiplayer] OnJoinedRoom");
        // Asked after the `onCreatedRoom` listeners have run: if no room is left by then, the join
        // is not announced.
        if (const Room* room = client->CurrentRoom()) onJoinedRoom.Raise(*room);
    });
    client->onCreateRoomFailed.Add(*this, [this](std::int16_t code, const std::string& message) {
        Log::Warning("[Multiplayer] OnCreateRoomFailed code={} message={}", code, message);
        onCreateRoomFailed.Raise(code, message);
    });
    client->onJoinRoomFailed.Add(*this, [this](std::int16_t code, const std::string& message) {
        Log::Warning("[Multiplayer] OnJoinRoomFailed code={} message={}", code, message);
        onJoinRoomFailed.Raise(code, message);
    });
    client->onLeftRoom.Add(*this, [this] {
        Log::Info("[Multiplayer] OnLeftRoom");
        onLeftRoom.Raise();
    });
    client->onPlayerEnteredRoom.Add(*this, [this, client](const RoomPlayer& player) {
        Log::Info("[Multiplayer] OnPlayerEnteredRoom NickName={}", NicknameInLog(player.nickname));
        if (const Room* room = client->CurrentRoom()) onPlayerEnteredRoom.Raise(*room, player);
    });
    client->onPlayerLeftRoom.Add(*this, [this, client](const RoomPlayer& player) {
        Log::Info("[Multiplayer] OnPlayerLeftRoom NickName={}", NicknameInLog(player.nickname));
        if (const Room* room = client->CurrentRoom()) onPlayerLeftRoom.Raise(*room, player);
    });
}

void PhotonRoomsHandler::OnDestroy() {
    onCreatedRoom.Clear();
    onJoinedRoom.Clear();
    onLeftRoom.Clear();
    onPlayerLeftRoom.Clear();
    onPlayerEnteredRoom.Clear();
    onCreateRoomFailed.Clear();
    onJoinRoomFailed.Clear();
}

void PhotonRoomsHandler::CreateRoom(const BattleDefinition& battleDefinition, int league) {
    RoomClient* client = Client();
    if (!client || !client->IsConnected()) return;
    Log::Info("[Multiplayer] CreateRoom league={}", league);
    // The name is built from the battle type and league alone, so players who ask for the same
    // pair meet in one room: the first creates it and the others join.
    client->JoinOrCreateRoom(RoomName(battleDefinition.type, league), OptionsOf(battleDefinition));
}

void PhotonRoomsHandler::LeaveRoom() {
    Log::Info("[Multiplayer] LeaveRoom");
    if (RoomClient* client = Client(); client && client->InRoom()) client->LeaveRoom();
}

}  // namespace quellmor
