/*
 * Tests how the game service's client sends requests, matches answers and survives lost
 * connections, against a socket whose state the test holds. A test changes the connection number
 * or queues incoming texts and then runs one frame, in which the client reacts. Answers carry no
 * request number, so matching rests on order within each kind, and most of the tests protect that
 * order against drops, departed owners and broken messages.
 */
#include <gmock/gmock.h>

#include "online/gameservice/GameServiceApi.h"
#include "support/TestGame.h"

namespace quellmor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The socket, played by the test: what was sent on which connection, and what the service says next.
struct FakeSocket {
    // Zero means that no connection is open. A new number after a drop stands for a new
    // connection.
    std::uint64_t connection = 0;
    // Each request is kept with the connection number the client gave for it, so a test can see
    // that nothing goes out under an old one.
    std::vector<std::pair<std::string, std::uint64_t>> sent;
    std::deque<std::string> incoming;
    bool closed = false;
    /// When positive, the connection drops once this many more requests have gone out on it.
    int dropsAfter = 0;
};

// The client owns this object, but its state is shared with the fixture. The test can therefore
// steer it from outside and still read it after the scene has destroyed the client.
class FakeWsClient final : public IWsClient {
public:
    explicit FakeWsClient(std::shared_ptr<FakeSocket> socket) : _socket(std::move(socket)) {}

    void Connect(const WsClientOptions&) override {}
    std::uint64_t OpenConnection() const override { return _socket->connection; }
    void Send(std::string request, std::uint64_t connection) override {
        _socket->sent.emplace_back(std::move(request), connection);
        // The request is recorded before the connection drops, so with dropsAfter at 1 exactly one
        // request gets through.
        if (_socket->dropsAfter > 0 && --_socket->dropsAfter == 0) _socket->connection = 0;
    }
    void TryGetMessage(const std::function<void(const std::string&)>& onMessage) override {
        // The handler receives a reference to the front of the queue, so the text is removed only
        // after the handler has returned. Whether the socket is open is asked again before each
        // message.
        for (; IsOpen() && !_socket->incoming.empty(); _socket->incoming.pop_front())
            onMessage(_socket->incoming.front());
    }
    void Close() override { _socket->closed = true; }

private:
    std::shared_ptr<FakeSocket> _socket;
};

/// A listener's owner, which remembers what it heard.
struct Listener : Tracked {
    void OnChannelMessage(const ChannelMessage& message) { heard.push_back(message.payload.Text()); }
    std::vector<std::string> heard;
};

// Holds a loaded game whose socket is not open yet. Requests wait until a test calls Open.
struct GameServiceApiTest : testing::Test {
    GameServiceApiTest() {
        game.playFab.playerId = "P1";
        api = &AddGameService(game.Root(), game.playFab, game.configuration, settings, "http://127.0.0.1:1");
        game.Frame();
        // The fake must be in place before the load.
        api->Owner().Require<WsClientComponent>().Connect(std::make_unique<FakeWsClient>(socket));
        // The client connects at load, and keeps the socket that it has.
        game.Load();
    }

    // The client notices the new number during the frame, and that is when it announces the player
    // and sends what was held. Zero plays a drop.
    void Open(std::uint64_t connection) {
        socket->connection = connection;
        game.Frame();
    }
    // The texts are queued together and handled in a single frame, in the given order.
    void Hear(std::vector<std::string> messages) {
        socket->incoming.insert(socket->incoming.end(), messages.begin(), messages.end());
        game.Frame();
    }
    /// The requests sent since last asked, by type and connection.
    std::vector<std::string> Sent() {
        std::vector<std::string> sent;
        // The record is emptied as it is read, so each call reports just what is new. The
        // temporary vector lives until the loop ends.
        for (const auto& [text, connection] : std::exchange(socket->sent, {})) {
            std::string type = Json::Parse(text)["type"].AsString();
            // The prefix is cut by its length, which leaves a short form such as
            // "GetPropertyRequest@1".
            type.erase(0, std::string_view("com.dorvanse.gameservice.dto.").size());
            sent.push_back(type + "@" + std::to_string(connection));
        }
        return sent;
    }
    /// Asks for a property and notes its answer under the name.
    void Ask(const std::string& name, Tracked& owner) {
        // The request's key is the name, but the answers made below all say "k". A match therefore
        // cannot come from the key.
        api->GetProperty({.executorName = "P2", .key = name}, owner,
                         [this, name](const GetPropertyResponse& answer) {
                             answers.push_back(name + "=" + answer.data.Text());
                         });
    }
    // The value is put in as raw JSON, so a text needs its own quotes, as in "\"for held\"".
    static std::string PropertyAnswer(const std::string& value) {
        return R"({"key":"k","data":)" + value + R"(,"type":6})";
    }

    TestGame game;
    GameServiceApiSettings settings;
    std::shared_ptr<FakeSocket> socket = std::make_shared<FakeSocket>();
    GameServiceApi* api = nullptr;
    Listener owner;
    std::vector<std::string> answers;
};

// Compares the exact texts, so a changed field order fails. The type comes first in MapPutRequest
// and last in the others, and the -1 and 0 that the test did not set show that defaults are
// written too.
TEST_F(GameServiceApiTest, RequestsAreWrittenFieldByFieldInTheProtocolsOrder) {
    Open(1);
    // Removes the announcement that opening the connection sent.
    socket->sent.clear();
    api->SetProperty({.executorName = "P1", .key = "playerInfo:P1", .data = Json::Parse(R"({"a":1})")}, owner, {});
    api->MapPut({.mapName = "quellmor-purchases", .key = "order-1", .value = "P1"}, owner, {});
    api->DeleteQueueData({.key = "friendGifts:P1", .queueName = "P1"});
    api->Publish("P2:channel", Json::Parse(R"({"type":1,"from":"Ann"})"));
    std::vector<std::string> texts;
    for (const auto& [text, connection] : socket->sent) texts.push_back(text);
    EXPECT_THAT(
        texts, ElementsAre(R"({"executorName":"P1","key":"playerInfo:P1","ttlMillis":-1,"data":{"a":1},)"
                           R"("type":"com.dorvanse.gameservice.dto.SetPropertyRequest"})",
                           R"({"type":"com.dorvanse.gameservice.dto.MapPutRequest","mapName":"quellmor-purchases",)"
                           R"("key":"order-1","value":"P1"})",
                           R"({"key":"friendGifts:P1","queueName":"P1",)"
                           R"("type":"com.dorvanse.gameservice.dto.DeleteQueueDataRequest"})",
                           R"({"channel":"P2:channel","payload":{"type":1,"from":"Ann"},"broadcastOption":0,)"
                           R"("type":"com.dorvanse.gameservice.dto.PublishChannelMessageRequest"})"));
}

// Nothing may go out while the socket is closed. Once it opens, the player's id has to lead,
// followed by the held requests in the order they were made.
TEST_F(GameServiceApiTest, RequestsMadeBeforeTheConnectionGoOutAfterThePlayersId) {
    Ask("a", owner);
    api->AddChannelListener("quellmor-channel", owner, &Listener::OnChannelMessage);
    EXPECT_THAT(Sent(), IsEmpty());
    Open(1);
    EXPECT_THAT(Sent(), ElementsAre("SetPlayFabIdRequest@1", "GetPropertyRequest@1", "ListenChannelRequest@1"));
}

// Each kind of answer has its own queue of listeners, and an answer takes the one at the front.
TEST_F(GameServiceApiTest, EachAnswerGoesToTheOldestListenerOfItsKind) {
    Open(1);
    Ask("a", owner);
    bool stored = false;
    api->SetProperty({.executorName = "P1", .key = "k"}, owner,
                     [&](const SetPropertyResponse& answer) { stored = answer.success; });
    Ask("b", owner);
    // Kinds keep apart whatever order they come in; within a kind, the order of the requests holds.
    Hear({PropertyAnswer("1"), R"({"success":true,"type":5})", PropertyAnswer("2")});
    EXPECT_THAT(answers, ElementsAre("a=1", "b=2"));
    EXPECT_TRUE(stored);

    // An answer that nobody waits for is dropped, and the next request still gets its own.
    Hear({PropertyAnswer("3")});
    Ask("c", owner);
    Hear({PropertyAnswer("4")});
    EXPECT_THAT(answers, ElementsAre("a=1", "b=2", "c=4"));
}

// A listener keeps its place in the queue after its owner is gone, but is not called. Removing it
// early would shift the answers, and "kept" would get 1 instead of 2.
TEST_F(GameServiceApiTest, AListenerWhoseOwnerIsGoneIsNeverCalled) {
    Open(1);
    auto gone = std::make_unique<Listener>();
    Ask("gone", *gone);
    Ask("kept", owner);
    api->AddChannelListener("quellmor-channel", *gone, &Listener::OnChannelMessage);
    api->AddChannelListener("quellmor-channel", owner, &Listener::OnChannelMessage);
    gone.reset();
    // The first answer was meant for the one who left: it still takes it.
    Hear({PropertyAnswer("1"), PropertyAnswer("2"),
          R"({"type":0,"channel":"quellmor-channel","payload":{"type":2}})"});
    EXPECT_THAT(answers, ElementsAre("kept=2"));
    EXPECT_THAT(owner.heard, ElementsAre(R"({"type":2})"));
}

TEST_F(GameServiceApiTest, ChannelsHearTheirOwnMessagesAndNothingElseChangesAnything) {
    Open(1);
    Sent();
    Listener other;
    api->AddChannelListener("quellmor-channel", owner, &Listener::OnChannelMessage);
    // The same owner and method are added a second time. Another request goes out, yet each
    // message is expected to be heard once.
    api->AddChannelListener("quellmor-channel", owner, &Listener::OnChannelMessage);
    api->AddChannelListener("P1:channel", other, &Listener::OnChannelMessage);
    EXPECT_THAT(Sent(), ElementsAre("ListenChannelRequest@1", "ListenChannelRequest@1", "ListenChannelRequest@1"));

    Ask("a", owner);
    // Among these are unknown types, a type given as text, values that are not objects, cut-off
    // JSON and bytes that are not valid UTF-8. None of them may use up the listener waiting for a,
    // reach a wrong channel or raise an error.
    Hear({
        R"({"type":0,"channel":"quellmor-channel","payload":{"type":0,"0":5,"1":"Ann"}})",
        R"({"type":0,"channel":"nobody's","payload":{"type":0}})",
        R"({"type":2,"code":0})",
        R"({"type":9,"mapName":"m","allMap":{}})",
        R"({"type":1,"channel":"quellmor-channel"})",
        R"({"type":42})",
        R"("just a text")",
        R"([6])",
        R"({"key":"k","data":1})",
        R"({"type":"6","key":"k","data":1})",
        R"({"type":6,"key":"k","da)",
        "\xff\xfe",
        R"({"type":0,"channel":"P1:channel"})",
    });
    EXPECT_THAT(owner.heard, ElementsAre(R"({"type":0,"0":5,"1":"Ann"})"));
    // A message without a payload is still delivered, with null in its place.
    EXPECT_THAT(other.heard, ElementsAre("null"));
    EXPECT_THAT(answers, IsEmpty());
    // The request made before the flood is still waiting and gets its answer.
    Hear({PropertyAnswer("7")});
    EXPECT_THAT(answers, ElementsAre("a=7"));
    EXPECT_THAT(game.TakeErrors(), IsEmpty());
}

// Unlike property answers, a confirmation is not shared out one by one. The first one, for channel
// a, calls all three callbacks, and the second finds none left, so b and c both report a.
TEST_F(GameServiceApiTest, JoinCallbacksHearTheNextConfirmationAllAtOnce) {
    Open(1);
    std::vector<std::string> joined;
    for (const char* channel : {"a", "b", "c"}) {
        api->AddChannelListener(channel, owner, &Listener::OnChannelMessage,
                                [&, channel](const ListenChannelResponse& answer) {
                                    joined.push_back(std::string(channel) + ":" + answer.channel);
                                });
    }
    Hear({R"({"type":1,"channel":"a"})", R"({"type":1,"channel":"b"})"});
    EXPECT_THAT(joined, ElementsAre("a:a", "b:a", "c:a"));
}

// Three things happen to what was pending at a drop: channels are joined again without being
// asked, listeners for unanswered requests are forgotten, and requests made while closed are held.
TEST_F(GameServiceApiTest, AReconnectionAnnouncesThePlayerRejoinsAndForgetsWhatTheDropLost) {
    api->AddChannelListener("quellmor-channel", owner, &Listener::OnChannelMessage);
    api->AddChannelListener("P1:channel", owner, &Listener::OnChannelMessage);
    Open(1);
    Ask("lost", owner);
    Sent();

    // The connection drops before the answer comes; a request made meanwhile waits for the next one.
    Open(0);
    Ask("held", owner);
    Open(2);
    // The channels are joined before the held request goes out, and "lost" is not sent again.
    EXPECT_THAT(Sent(), ElementsAre("SetPlayFabIdRequest@2", "ListenChannelRequest@2", "ListenChannelRequest@2",
                                    "GetPropertyRequest@2"));
    Hear({PropertyAnswer("\"for held\"")});
    // Had the listener of "lost" stayed in the queue, it would have taken this answer.
    EXPECT_THAT(answers, ElementsAre("held=\"for held\""));

    // What the service sent before the drop still answers what was asked before it.
    Ask("before", owner);
    // The drop and the last answer are there in the same frame. Forgetting the listeners before
    // handling that message would lose the answer or give it to "after".
    socket->connection = 0;
    socket->incoming.push_back(PropertyAnswer("\"for before\""));
    game.Frame();
    Ask("after", owner);
    Open(3);
    Hear({PropertyAnswer("\"for after\"")});
    EXPECT_THAT(answers, ElementsAre("held=\"for held\"", "before=\"for before\"", "after=\"for after\""));
}

// A held request has not been sent yet, so a drop must not make its listener be forgotten as if
// the request had been lost.
TEST_F(GameServiceApiTest, AHeldRequestCaughtByADropInTheFrameItWouldGoOutStillGetsItsAnswer) {
    Ask("held", owner);
    // The connection opens and drops again right after the announcement, before the held request goes out.
    socket->dropsAfter = 1;
    Open(1);
    EXPECT_THAT(Sent(), ElementsAre("SetPlayFabIdRequest@1"));
    Open(2);
    // The request goes out once, under the new number, after a fresh announcement.
    EXPECT_THAT(Sent(), ElementsAre("SetPlayFabIdRequest@2", "GetPropertyRequest@2"));
    Hear({PropertyAnswer("\"for held\"")});
    EXPECT_THAT(answers, ElementsAre("held=\"for held\""));
}

// The frame after the destruction lets the scene finish it. The flag is readable because the state
// outlives the client.
TEST_F(GameServiceApiTest, TheSocketClosesWithTheScene) {
    Open(1);
    api->Owner().Destroy();
    game.Frame();
    EXPECT_TRUE(socket->closed);
}

// The configured address wins, then the one in the settings, then the one made from the game's
// server. For the last, http becomes ws, https becomes wss, the host and port stay, and the path
// is added. With none of them the result is empty.
TEST(GameServiceApiSettingsTest, TheEndpointComesFromTheConfigurationTheSettingsOrTheGamesServer) {
    const GameServiceApiSettings settings = GameServiceApiSettings::Load(ContentFolder() / "gameservice.json");
    // Reads the file from the game's content, so a change of the delay there has to be made here
    // as well.
    EXPECT_EQ(settings.reconnectDelayInterval, 5000);
    EXPECT_EQ(settings.EndpointFor("", "http://127.0.0.1:8080"), "ws://127.0.0.1:8080/socket/api");
    EXPECT_EQ(settings.EndpointFor("", "https://play.example.org"), "wss://play.example.org/socket/api");
    EXPECT_EQ(settings.EndpointFor("wss://remote/socket/api", "http://127.0.0.1:8080"), "wss://remote/socket/api");
    GameServiceApiSettings own = settings;
    own.wsEndpoint = "ws://own:1/socket/api";
    EXPECT_EQ(own.EndpointFor("", "http://127.0.0.1:8080"), "ws://own:1/socket/api");
    EXPECT_EQ(settings.EndpointFor("", ""), "");
}

}  // namespace
}  // namespace quellmor
