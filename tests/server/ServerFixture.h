#pragma once

#include <optional>

#include <gmock/gmock.h>

#include "platform/accounts/PlayFabClient.h"
#include "platform/base/Files.h"
#include "server/Server.h"

namespace quellmor {

using Code = PlayFabErrorCode;

inline void PrintTo(PlayFabErrorCode code, std::ostream* out) {
    *out << NameOf(code);
}

/// The game's own client, made to wait for each answer.
class TestPlayer : public Tracked {
public:
    explicit TestPlayer(const std::string& url) : client(replies, {.url = url}) {
        client.onUnreachable.Add(*this, [this] { ++notices; });
    }

    /// Throws when the call fails.
    template <class Request>
    typename Request::Result Do(Request request) {
        typename Request::Result result;
        if (const auto code = Try(std::move(request), result))
            throw std::runtime_error(fmt::format("{} failed: {}", typeid(Request).name(), NameOf(*code)));
        return result;
    }

    template <class Request>
    std::optional<Code> ErrorOf(Request request) {
        typename Request::Result ignored;
        return Try(std::move(request), ignored);
    }

    std::string Id() const { return client.PlayFabId(); }
    LoginResult SignInAsGuest(const std::string& device);
    void Save(const std::string& state);
    /// Empty when there is none.
    std::string Saved();
    void Score(int stage);
    void Wait() const;

    ReplyQueue replies;
    PlayFabClient client;
    int notices = 0;

private:
    template <class Request>
    std::optional<Code> Try(Request request, typename Request::Result& result) {
        std::optional<Code> code;
        client.Call(
            std::move(request), [&](const auto& answer) { result = answer; },
            [&](const PlayFabError& error) { code = error.code; });
        Wait();
        return code;
    }
};

/// A server in a fresh folder, with a manual clock. A logged error fails the test.
struct ServerFixture : testing::Test {
    static constexpr double Day = 86'400;

    ServerFixture();
    ~ServerFixture() override;

    /// On the same folder and port.
    void Restart();
    TestPlayer& NewDevice();
    TestPlayer& Guest(const std::string& device);

    HttpResponse Fetch(HttpRequest request) const;
    /// Calls with the operator's secret; returns the envelope.
    Json Operate(const std::string& path, const Json::Object& body) const;
    /// Every byte in the server's folder.
    std::string Stored() const;

    Log::Capture log;
    ManualClock clock;
    TemporaryFolder folder;
    ServerOptions options{.dataFolder = folder.Path(), .passwordCost = PasswordCost::LowestForTests};
    std::optional<Server> server;
    std::string url;
    std::deque<TestPlayer> players;
};

}  // namespace quellmor
