#pragma once

#include <deque>
#include <memory>

#include "online/gameservice/GameServiceApi.h"
#include "support/TestEngine.h"

namespace quellmor {

/// The game service's client over a socket that the test plays: it sees every request, and says what the
/// service answers. The client's own socket is never opened, since its endpoint is no address.
class FakeGameService {
public:
    /// Adds the client to the scene of a loaded game.
    FakeGameService(TestEngine& game, Object& parent, PlayFab& playFab, const GameConfiguration& configuration)
        : _game(game) {
        settings.wsEndpoint = "no address";
        api = &AddGameService(parent, playFab, configuration, settings, "");
        _game.Frame();
        api->Owner().Require<WsClientComponent>().Connect(std::make_unique<Socket>(_state));
    }

    void Open() {
        _state->connection = 1;
        _game.Frame();
    }
    /// Lets the service say something, and the game hear it.
    void Hear(const std::string& message) {
        _state->incoming.push_back(message);
        _game.Frame();
    }
    void HearOnChannel(const std::string& channel, const std::string& payload) {
        Hear(R"({"type":0,"channel":")" + channel + R"(","payload":)" + payload + "}");
    }

    /// The requests sent since last asked, each as it was written.
    std::vector<Json> Sent() {
        std::vector<Json> sent;
        for (std::string& text : std::exchange(_state->sent, {})) sent.push_back(Json::Parse(text));
        return sent;
    }
    /// The same, of one record only, named as its type names it ("SetPropertyRequest").
    std::vector<Json> Sent(std::string_view record) {
        std::vector<Json> sent = Sent();
        std::erase_if(sent, [&](const Json& request) {
            return request["type"].AsString() != std::string("com.dorvanse.gameservice.dto.").append(record);
        });
        return sent;
    }

    GameServiceApiSettings settings;
    GameServiceApi* api = nullptr;

private:
    struct State {
        std::uint64_t connection = 0;
        std::vector<std::string> sent;
        std::deque<std::string> incoming;
    };

    class Socket final : public IWsClient {
    public:
        explicit Socket(std::shared_ptr<State> state) : _state(std::move(state)) {}

        void Connect(const WsClientOptions&) override {}
        std::uint64_t OpenConnection() const override { return _state->connection; }
        void Send(std::string request, std::uint64_t) override { _state->sent.push_back(std::move(request)); }
        void TryGetMessage(const std::function<void(const std::string&)>& onMessage) override {
            for (; !_state->incoming.empty(); _state->incoming.pop_front()) onMessage(_state->incoming.front());
        }
        void Close() override {}

    private:
        std::shared_ptr<State> _state;
    };

    TestEngine& _game;
    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace quellmor
