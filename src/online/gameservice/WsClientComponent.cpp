/*
 * Stands between the game's requests and a socket that may be closed. A request goes out at once
 * if the open connection has been announced, else it waits in _messageQueue. OnUpdate works in a
 * fixed order: it refreshes the ticket, delivers received texts, announces a new connection and
 * then releases what was held.
 */
#include "online/gameservice/WsClientComponent.h"

#include "platform/base/Log.h"

namespace quellmor {

void WsClientComponent::Connect(std::unique_ptr<IWsClient> client) {
    if (_wsClient) return;
    // The ticket must be in place before the client starts, since a handshake may follow at once.
    ShareAuthorization();
    client->Connect({.wsEndpoint = wsEndpoint,
                     .reconnectDelayInterval = reconnectDelayInterval,
                     .readMessageInterval = readMessageInterval,
                     .authorization = [shared = _authorization] {
                         // Captures the shared block and not `this`, so a handshake on the worker
                         // can still read it after the component is gone.
                         const std::scoped_lock lock(shared->lock);
                         return shared->value;
                     }});
    _wsClient = std::move(client);
}

bool WsClientComponent::SendRequest(std::string request, std::function<void()> onSent) {
    // A connection counts as open once it has been told of, so that its listeners know which requests it carries.
    const std::uint64_t connection = _wsClient ? _wsClient->OpenConnection() : 0;
    if (connection != 0 && connection == _announced) {
        _wsClient->Send(std::move(request), connection);
        if (onSent) onSent();
        return true;
    }
    Log::Info("[WsClientComponent] WsClient is not opened, queueing messages...");
    _messageQueue.push_back({std::move(request), std::move(onSent)});
    return false;
}

void WsClientComponent::OnUpdate(float) {
    if (!_wsClient) return;
    ShareAuthorization();
    const std::uint64_t connection = _wsClient->OpenConnection();
    if (connection == 0) return;

    // What came before a reconnection answers what was sent before it, so it goes first.
    _wsClient->TryGetMessage([this](const std::string& text) { onMessage.RaiseIsolated(text); });
    if (connection != _announced) {
        // _announced is 0 until the first connection, so going from 0 to 7 raises onConnected and
        // from 7 to 8 onReconnected. It is updated before the event, so requests made by listeners
        // go out directly, ahead of the held ones.
        const bool first = std::exchange(_announced, connection) == 0;
        (first ? onConnected : onReconnected).RaiseIsolated();
    }
    if (_messageQueue.empty()) return;
    Log::Info("[WsClientComponent] Is opened and some messages found count={}", _messageQueue.size());
    // The queue is emptied into a local first. If the connection drops midway, SendRequest puts
    // the rest back in _messageQueue in the same order, and the loop still ends.
    for (std::deque<Held> held = std::exchange(_messageQueue, {}); !held.empty(); held.pop_front())
        SendRequest(std::move(held.front().request), std::move(held.front().onSent));
}

void WsClientComponent::OnDestroy() {
    onConnected.Clear();
    onMessage.Clear();
    if (_wsClient) _wsClient->Close();
}

void WsClientComponent::ShareAuthorization() {
    if (!authorization) return;
    // Called before the lock is taken, so a handshake does not wait for the callback.
    std::string ticket = authorization();
    const std::scoped_lock lock(_authorization->lock);
    _authorization->value = std::move(ticket);
}

}  // namespace quellmor
