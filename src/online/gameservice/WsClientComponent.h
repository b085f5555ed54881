#pragma once

#include <deque>
#include <memory>
#include <mutex>

#include "online/gameservice/IWsClient.h"
#include "platform/engine/Component.h"

namespace quellmor {

/// Keeps the socket for the scene: holds requests while it is not open, and in every frame sends what it held and
/// raises what came in, on the main thread.
class WsClientComponent final : public Component {
public:
    std::string wsEndpoint;
    int reconnectDelayInterval = 0;
    int readMessageInterval = 0;
    /// Asked in every frame; its answer goes with the next handshake in X-Authorization.
    std::function<std::string()> authorization;

    Event<const std::string&> onMessage;
    /// Once the first connection is open, before any held request goes out on it.
    Event<> onConnected;
    /// Likewise after each reconnection.
    Event<> onReconnected;

    /// With the fields set and the events bound. Only the first call that succeeds counts; one that throws, for an
    /// endpoint that is no address, leaves the component as it was.
    void Connect(std::unique_ptr<IWsClient> client = std::make_unique<BaseWsClient>());
    /// True when it went out on the open connection, false when it is held for the next one. `onSent` is called
    /// once it has been handed to an open connection, now or when it leaves the hold.
    bool SendRequest(std::string request, std::function<void()> onSent = {});

    void OnUpdate(float deltaTime) override;
    void OnDestroy() override;

private:
    /// Handshakes happen on a worker, so the ticket waits for them here.
    struct Authorization {
        std::mutex lock;
        std::string value;
    };

    struct Held {
        std::string request;
        std::function<void()> onSent;
    };

    void ShareAuthorization();

    std::unique_ptr<IWsClient> _wsClient;
    std::shared_ptr<Authorization> _authorization = std::make_shared<Authorization>();
    /// The connection that onConnected or onReconnected has told of.
    std::uint64_t _announced = 0;
    std::deque<Held> _messageQueue;
};

}  // namespace quellmor
