#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/net/WsClient.h"

namespace quellmor {

/// The game service's socket as the rest of the game sees it.
class IWsClient {
public:
    virtual ~IWsClient() = default;

    /// Once. Returns at once; the connection opens, and reopens after a drop, by itself.
    virtual void Connect(const WsClientOptions& options) = 0;
    /// A number for the open connection, new with each one; 0 while none is open.
    virtual std::uint64_t OpenConnection() const = 0;
    bool IsOpen() const { return OpenConnection() != 0; }
    /// One request, as JSON, for that connection; dropped if it has closed by the time it would go out.
    virtual void Send(std::string request, std::uint64_t connection) = 0;
    /// Hands over every text received so far, oldest first. Nothing while the socket is not open.
    virtual void TryGetMessage(const std::function<void(const std::string&)>& onMessage) = 0;
    virtual void Close() = 0;
};

/// The desktop's socket.
class BaseWsClient final : public IWsClient {
public:
    void Connect(const WsClientOptions& options) override { _wsClient.Connect(options); }
    std::uint64_t OpenConnection() const override { return _wsClient.OpenConnection(); }
    void Send(std::string request, std::uint64_t connection) override {
        _wsClient.Send(std::move(request), connection);
    }
    void TryGetMessage(const std::function<void(const std::string&)>& onMessage) override {
        if (!_wsClient.IsOpen()) return;
        while (std::optional<std::string> text = _wsClient.receiveQueue.TryPop()) onMessage(*text);
    }
    void Close() override { _wsClient.Close(); }

private:
    WsClient _wsClient;
};

}  // namespace quellmor
