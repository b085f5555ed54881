#pragma once

#include <cstdint>
#include <string>

#include "arena/match/BattleTypes.h"
#include "platform/engine/Component.h"
#include "platform/rooms/RoomClient.h"

namespace quellmor {

class PhotonNetwork;

/// Joins or creates the room of an arena and league, and raises what the room client reports as its own events.
/// The lobby adds it to its object when it wakes.
class PhotonRoomsHandler final : public Component {
public:
    /// How long a player who drops keeps their seat, in milliseconds.
    static constexpr int PlayerTtl = 500;

    Event<> onCreatedRoom;
    Event<const Room&> onJoinedRoom;
    Event<> onLeftRoom;
    Event<const Room&, const RoomPlayer&> onPlayerLeftRoom;
    Event<const Room&, const RoomPlayer&> onPlayerEnteredRoom;
    Event<std::int16_t, const std::string&> onCreateRoomFailed;
    /// The room is full, closed, or already holds this account.
    Event<std::int16_t, const std::string&> onJoinRoomFailed;

    /// Ignored unless connected.
    void CreateRoom(const BattleDefinition& battleDefinition, int league);
    /// Leaves as an inactive player; outside a room it only logs.
    void LeaveRoom();

    static RoomOptions OptionsOf(const BattleDefinition& battleDefinition);

    void OnCreate() override;
    void OnDestroy() override;

private:
    RoomClient* Client() const;

    Handle<PhotonNetwork> _network;
};

}  // namespace quellmor
