#pragma once

#include "online/gameservice/IWsClient.h"

namespace quellmor {

/// The browser build's socket. There the page's own script keeps the connection, and a bridge to it would put what
/// it hears into MissedMessages; the game sends nothing itself. The desktop build never makes one.
class WebGlWsClient final : public IWsClient {
public:
    void Connect(const WsClientOptions&) override {}
    std::uint64_t OpenConnection() const override { return 0; }
    void Send(std::string, std::uint64_t) override {}
    void TryGetMessage(const std::function<void(const std::string&)>& onMessage) override {
        while (std::optional<std::string> text = MissedMessages.TryPop()) onMessage(*text);
    }
    void Close() override {}

    ConcurrentFifo<std::string> MissedMessages;
};

}  // namespace quellmor
