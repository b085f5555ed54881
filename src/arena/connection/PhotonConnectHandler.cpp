/*
 * Follows one connection to the room service. `Connect` asks the client to connect; the client's
 * events then land in `Connected` or `Disconnected`, which set `status` and pass the news on. A
 * full service is held back from the listeners and starts `ReconnectLoop`, which calls `Connect`
 * again with the stored state.
 */
#include "arena/connection/PhotonConnectHandler.h"

#include "arena/network/PhotonNetwork.h"
#include "core/state/GameState.h"
#include "platform/base/Log.h"

namespace quellmor {

void PhotonConnectHandler::OnCreate() {
    _network = GetScene().Find<PhotonNetwork>();
    RoomClient* client = Client();
    if (!client) return;
    client->onConnected.Add(*this, &PhotonConnectHandler::Connected);
    client->onDisconnected.Add(*this, &PhotonConnectHandler::Disconnected);
}

void PhotonConnectHandler::OnDestroy() {
    onConnectedToMaster.Clear();
    onDisconnected.Clear();
}

RoomClient* PhotonConnectHandler::Client() const {
    return _network ? _network->client : nullptr;
}

void PhotonConnectHandler::Connect(GameState& gameState) {
    _gameState = &gameState;
    RoomClient* client = Client();
    if (!client) {
        Log::Warning("[Multiplayer] Connect without a room service");
        return;
    }
    status = ConnectionStatus::Connecting;
    // With the connection already up, listeners hear of it at once, before `Connect` returns.
    if (client->IsConnected()) {
        Connected();
        return;
    }
    // A hero loaded from an old record may have no name: each reader then names it in their own language.
    client->Connect(_network->connectionSettings, gameState.characterName);
}

void PhotonConnectHandler::Disconnect() {
    StopRoutine(_reconnectLoop);
    _reconnectLoop = {};
    if (RoomClient* client = Client()) client->Disconnect();
}

void PhotonConnectHandler::Connected() {
    status = ConnectionStatus::Connected;
    StopRoutine(_reconnectLoop);
    _reconnectLoop = {};
    onConnectedToMaster.Raise();
}

void PhotonConnectHandler::Disconnected(DisconnectCause cause) {
    status = ConnectionStatus::Disconnected;
    if (cause == DisconnectCause::MaxCcuReached) {
        Log::Info("[Multiplayer] the room service is full; trying again each second");
        // A retry that meets a full service again lands here while the loop still runs, and must
        // not start a second one.
        if (!ReconnectLoopRunning() && Owner().ActiveInScene()) _reconnectLoop = StartRoutine(ReconnectLoop());
        return;
    }
    onDisconnected.Raise(cause);
}

Routine PhotonConnectHandler::ReconnectLoop() {
    while (status != ConnectionStatus::Connected) {
        co_await RealSeconds(1);
        // While an attempt is pending the status is `Connecting`, so this pass does nothing and
        // the loop waits another second.
        if (status == ConnectionStatus::Disconnected && _gameState) Connect(*_gameState);
    }
}

}  // namespace quellmor
