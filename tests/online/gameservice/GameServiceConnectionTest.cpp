/*
 * Connects the game's service client to a real server running in the same process and waits on the
 * wall clock, not on a clock the test moves. The fixture starts the server, signs a player in and
 * only then adds the client, which is given both the signed-in account and the server's address.
 * The tests then load the scene, step frames until an answer or a channel message arrives, and
 * stop or restart the server under the client.
 */
#include <chrono>
#include <map>
#include <thread>

#include <gmock/gmock.h>

#include "online/gameservice/GameServiceApi.h"
#include "platform/accounts/PlayFabClient.h"
#include "server/Server.h"
#include "support/TestGame.h"

namespace quellmor {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// The game's client of the game's own server, over loopback: a player signed in with a real ticket.
struct GameServiceConnectionTest : testing::Test, Tracked {
    // The order matters: the server's address is needed for the login and for the game service,
    // and the settings are filled in before AddGameService is given them. The scene is not loaded
    // here, so a test can make requests while there is no connection yet.
    GameServiceConnectionTest() {
        StartServer();
        playFab.emplace(replies, PlayFabSettings{.url = url});
        playFab->Call(
            LoginWithCustomIdRequest{.CustomId = "device-1", .CreateAccount = true}, [](const LoginResult&) {},
            [](const PlayFabError& error) { FAIL() << error.message; });
        EXPECT_TRUE(replies.DeliverAll(10s));
        settings.reconnectDelayInterval = 200;
        settings.readMessageInterval = 5;
        api = &AddGameService(game.Root(), *playFab, game.configuration, settings, url);
    }

    // The first call asks for port 0, so the system picks a free one, and the number after the
    // last colon of the address is kept: ":50123" gives 50123. A second call then listens on that
    // same port over the same data folder, so the address the client was given at the start still
    // leads to the new server.
    void StartServer() {
        server.emplace(clock, ServerOptions{.dataFolder = folder.Path() / "server",
                                            .port = port,
                                            .passwordCost = PasswordCost::LowestForTests});
        url = server->Url();
        port = static_cast<std::uint16_t>(std::stoi(url.substr(url.rfind(':') + 1)));
    }

    /// Runs frames in real time until the condition holds, for ten seconds at most.
    template <class Condition>
    bool RunUntil(Condition condition) {
        // The condition is tried after each frame and may act as well as look, since it is called
        // again every round. The steady clock keeps the limit right even if the system time is
        // changed.
        for (const auto end = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < end;) {
            game.Frame();
            if (condition()) return true;
            std::this_thread::sleep_for(5ms);
        }
        return false;
    }

    std::string Me() const { return playFab->PlayFabId(); }
    void OnChannelMessage(const ChannelMessage& message) { heard.push_back(message.payload["text"].AsString()); }

    // Members are destroyed from the last to the first, so the game goes before the server, and
    // the clock and the folder outlive the server that uses them.
    SystemClock clock;
    TemporaryFolder folder;
    std::uint16_t port = 0;
    std::optional<Server> server;
    std::string url;
    ReplyQueue replies;
    std::optional<PlayFabClient> playFab;
    TestGame game;
    GameServiceApiSettings settings;
    // Belongs to the scene. Once its owner is destroyed it must be set again before use, as the
    // logout test does.
    GameServiceApi* api = nullptr;
    std::vector<std::string> heard;
};

TEST_F(GameServiceConnectionTest, HeldRequestsGoOutOnceConnectedAndLargeMessagesPassWhole) {
    const std::string name(10'000, 'n');
    std::vector<std::string> answers;
    api->SetProperty(
        {.executorName = Me(),
         .key = "playerInfo:" + Me(),
         .data = Json::Object{{"playFabId", Me()}, {"characterName", name}}},
        *this, [&](const SetPropertyResponse& answer) { answers.push_back(answer.success ? "set" : "refused"); });
    api->GetProperty(
        {.executorName = Me(), .key = "playerInfo:" + Me()}, *this,
        [&](const GetPropertyResponse& answer) { answers.push_back(answer.data["characterName"].Text()); });
    game.Load();
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 2; }));
    // The order is part of the check: the read has to be answered after the write, or it would not
    // find the name. The name is compared as JSON text, quotes included.
    EXPECT_THAT(answers, ElementsAre("set", Json(name).Text()));
}

TEST_F(GameServiceConnectionTest, AfterTheServerRestartsTheGameRejoinsItsChannelsByItself) {
    api->AddChannelListener(Me() + ":channel", *this, &GameServiceConnectionTest::OnChannelMessage);
    game.Load();
    api->Publish(Me() + ":channel", Json::Object{{"text", "first"}});
    // Hearing its own message back shows that the channel is joined before the server goes down.
    ASSERT_TRUE(RunUntil([&] { return heard.size() == 1; }));

    server.reset();
    StartServer();
    // A message written before the game has seen the old connection break is lost with it, so the game says it
    // again now and then until the rejoined channel carries it back.
    int frames = 0;
    // The condition also publishes, on rounds 0, 40, 80 and so on. With 5 ms of sleep a round,
    // that leaves at least 200 ms between two messages.
    ASSERT_TRUE(RunUntil([&] {
        if (frames++ % 40 == 0) api->Publish(Me() + ":channel", Json::Object{{"text", "second"}});
        return heard.size() >= 2;
    }));
    EXPECT_THAT(heard, ElementsAre("first", "second"));
}

TEST_F(GameServiceConnectionTest, AfterALogoutTheConnectionReopensAsTheNewGuest) {
    game.Load();
    std::map<std::string, bool> online;
    const auto isOnline = [&](const std::string& player) {
        // The old answer is dropped first, so the wait ends only on a fresh one. The player is
        // captured by value because an answer may come after this call has given up waiting.
        online.erase(player);
        api->IsOnline({.playFabId = player}, *this,
                      [&online, player](const OnlineResponse& answer) { online[player] = answer.online; });
        return RunUntil([&] { return online.contains(player); }) && online[player];
    };
    const std::string first = Me();
    ASSERT_TRUE(RunUntil([&] { return isOnline(first); }));

    // Logging out ends the scene, and its client with it; the game starts again as a new guest.
    api->Owner().Destroy();
    game.Frame();
    playFab->ForgetAllCredentials();
    playFab->Call(
        LoginWithCustomIdRequest{.CustomId = "device-2", .CreateAccount = true}, [](const LoginResult&) {},
        [](const PlayFabError& error) { FAIL() << error.message; });
    ASSERT_TRUE(replies.DeliverAll(10s));
    // If both logins gave the same account, the two checks below would ask about one player and
    // prove nothing.
    ASSERT_NE(Me(), first);
    api = &AddGameService(game.Root(), *playFab, game.configuration, settings, url);
    EXPECT_TRUE(RunUntil([&] { return isOnline(Me()); }));
    // Polled, because the server may learn of the closed connection only some time after the game
    // has dropped it.
    EXPECT_TRUE(RunUntil([&] { return !isOnline(first); }));
}

TEST_F(GameServiceConnectionTest, TheGameClosesInUnderASecondWithTheServerDown) {
    game.Load();
    // A request that is accepted for sending is the sign that the connection is up, so the server
    // is stopped under a live one.
    ASSERT_TRUE(RunUntil([&] { return api->Owner().Require<WsClientComponent>().SendRequest("{}"); }));
    server.reset();
    // Long enough for the client to notice and to be trying again.
    std::this_thread::sleep_for(500ms);
    game.Frame();
    // Started after the pause, so that only the change of scene is timed. Loading an empty scene
    // ends the old one, and its client with it.
    const auto start = std::chrono::steady_clock::now();
    game.engine.LoadScene([](Object&) {});
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
}

}  // namespace
}  // namespace quellmor
