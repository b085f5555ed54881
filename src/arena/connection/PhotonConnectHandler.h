#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/rooms/RoomClient.h"

namespace quellmor {

struct GameState;
class PhotonNetwork;

enum class ConnectionStatus : std::uint8_t { Disconnected = 0, Connecting = 1, Connected = 2 };

/// Connects the room client with the hero's name as nickname, and keeps trying, once a second of real time, while
/// the service is full. It sits on the lobby's object and uses the scene's `PhotonNetwork` client and settings.
class PhotonConnectHandler final : public Component {
public:
    /// Each time the connection is up, and again on a `Connect` while connected.
    Event<> onConnectedToMaster;
    /// Every disconnection except a full service, which is retried instead.
    Event<DisconnectCause> onDisconnected;

    ConnectionStatus status = ConnectionStatus::Disconnected;

    /// Stores the state for later attempts. Without a room client in the scene nothing happens.
    void Connect(GameState& gameState);
    /// Stops the retries too; `status` becomes `Disconnected` when the client reports it.
    void Disconnect();
    bool ReconnectLoopRunning() const { return IsRoutineRunning(_reconnectLoop); }

    void OnCreate() override;
    void OnDestroy() override;

private:
    void Connected();
    void Disconnected(DisconnectCause cause);
    Routine ReconnectLoop();
    RoomClient* Client() const;

    Handle<PhotonNetwork> _network;
    RoutineId _reconnectLoop{};
    GameState* _gameState = nullptr;
};

}  // namespace quellmor
