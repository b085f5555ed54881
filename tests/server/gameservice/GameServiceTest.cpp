/*
 * Plays through the game service's requests over real sockets, with one or more signed-in players
 * at a time. A typical test connects the players, sends requests from one socket and checks the
 * answers there and the effects on another. Answers carry a type number and no request id, so each
 * test must read what it caused, in order, before it can trust the next read. Requests without an
 * answer are followed by one that has an answer, which shows that the server has dealt with them.
 */
#include <array>
#include <map>
#include <thread>

#include <fmt/core.h>

#include "server/gameservice/GameServiceFixture.h"

namespace quellmor {
namespace {

using testing::HasSubstr;
using GameServiceTest = GameServiceFixture;

TEST_F(GameServiceTest, TheHandshakeNeedsTheTicketOfASignedInPlayer) {
    const Player alice = SignIn("alice");
    // An empty ticket sends no header at all, so this is the case of no ticket, and the next line
    // that of an unknown one.
    EXPECT_EQ(GameSocket(options.port, "").Status(), 401);
    EXPECT_EQ(GameSocket(options.port, "not-a-ticket").Status(), 401);
    // The ticket is good here, so only the path can be the reason for the 404.
    EXPECT_EQ(GameSocket(options.port, alice.ticket, "/socket/other").Status(), 404);

    GameSocket socket(options.port, alice.ticket);
    ASSERT_EQ(socket.Status(), 101);
    // Alice's connection is open but has not announced her id, so she does not count as online
    // yet.
    EXPECT_EQ(socket.Ask(OnlineRequest(alice.id)).Text(), R"({"online":false,"type":7})");
}

TEST_F(GameServiceTest, PropertiesAreReadByAnyoneInOrderAndExpire) {
    const Player alice = SignIn("alice");
    const Player bob = SignIn("bob");
    const auto aliceSocket = Connect(alice);
    const auto bobSocket = Connect(bob);
    const Json card = Json::Object{{"playFabId", alice.id}, {"displayName", "<color=red>Alice</color>"}};
    const std::string cardKey = "playerInfo:" + alice.id;
    const std::string timeKey = "loginTime:" + alice.id;

    aliceSocket->Send(SetPropertyRequest(alice.id, cardKey, -1, card));
    aliceSocket->Send(SetPropertyRequest(alice.id, timeKey, 60'000, Json::Object{{"value", 42}}));
    // Both requests were sent before either answer is read; the two answers are alike, so their
    // order does not matter here.
    EXPECT_EQ(aliceSocket->Next().Text(), R"({"success":true,"type":5})");
    EXPECT_EQ(aliceSocket->Next().Text(), R"({"success":true,"type":5})");

    // Sends all three questions before it reads, so the answers must come back in the order of the
    // keys. Bob asks for what Alice stored, which shows that reading is open to others.
    const auto askAll = [&] {
        for (const std::string& key : {cardKey, timeKey, std::string("nothing")})
            bobSocket->Send(GetPropertyRequest(alice.id, key));
        std::vector<std::string> answers;
        for (int index = 0; index < 3; ++index) answers.push_back(bobSocket->Next().Text());
        return answers;
    };
    // Doubled braces are fmt's way to write a single one, so the expected text starts with one
    // brace.
    const std::string cardAnswer = fmt::format(R"({{"key":"{}","data":{},"type":6}})", cardKey, card.Text());
    const std::string noAnswer = R"({"key":"nothing","data":null,"type":6})";
    EXPECT_THAT(askAll(), testing::ElementsAre(
                              cardAnswer, fmt::format(R"({{"key":"{}","data":{{"value":42}},"type":6}})", timeKey),
                              noAnswer));

    // The property with 60'000 ms is now gone and the one with -1 remains. An expired key reads as
    // null, just like a key that was never set.
    clock.Advance(60);
    EXPECT_THAT(
        askAll(),
        testing::ElementsAre(cardAnswer, fmt::format(R"({{"key":"{}","data":null,"type":6}})", timeKey), noAnswer));
}

// Bob tries to act as Alice. Every refusal is answered in its turn, among answers that succeed.
TEST_F(GameServiceTest, NobodyActsAsAnotherAndRefusalsAreStillAnswered) {
    const Player alice = SignIn("alice", "Alice");
    const Player bob = SignIn("bob");
    const auto aliceSocket = Connect(alice);
    const auto bobSocket = Connect(bob);
    const Json aliceCard = Json::Object{{"playFabId", alice.id}};
    const Json bobCard = Json::Object{{"playFabId", bob.id}};
    aliceSocket->Send(
        GameRequest("MapPutRequest", {{"mapName", "quellmor-purchases"}, {"key", "GPA.1"}, {"value", alice.id}}));
    aliceSocket->Send(SetPropertyRequest(alice.id, "playerInfo:" + alice.id, -1, aliceCard));
    // Takes both answers off Alice's socket, so that her later reads do not find them.
    aliceSocket->Next();
    aliceSocket->Next();

    // A map request gets this same answer whether it was carried out or refused, so only reading
    // the map back shows the difference.
    const auto mapAnswer = [](int type, const std::string& key) {
        return fmt::format(R"({{"type":{},"mapName":"quellmor-purchases","key":"{}"}})", type, key);
    };
    // Each pair is what Bob sends and the exact text he gets. The property cases differ in the
    // owner, the key or the card: Bob's own owner name fails with Alice's key, and his own key
    // fails with her card. Only the case where all three are his succeeds. Texts are compared, so
    // member order counts: type 5 answers begin with success, type 3 answers with type.
    const std::pair<Json, std::string> cases[] = {
        {SetPropertyRequest(alice.id, "playerInfo:" + alice.id, -1, bobCard), R"({"success":false,"type":5})"},
        {SetPropertyRequest(bob.id, "playerInfo:" + alice.id, -1, aliceCard), R"({"success":false,"type":5})"},
        {SetPropertyRequest(bob.id, "playerInfo:" + bob.id, -1, aliceCard), R"({"success":false,"type":5})"},
        {SetPropertyRequest(bob.id, "playerInfo:" + bob.id, -1, bobCard), R"({"success":true,"type":5})"},
        {SetPropertyRequest(bob.id, "loginTime:" + alice.id, -1, Json::Object{{"value", 1}}),
         R"({"success":false,"type":5})"},
        {QueueRequest("GetQueueDataRequest", alice.id),
         fmt::format(R"({{"type":4,"key":"friendGifts:{}","data":[]}})", alice.id)},
        {SaveGiftRequest(alice.id, GiftEntry(alice.id, 1)), R"({"type":3,"success":false})"},
        {SaveGiftRequest(alice.id, GiftEntry(bob.id, 2)), R"({"type":3,"success":true})"},
        {SaveGiftRequest("NOBODY", GiftEntry(bob.id, 3)), R"({"type":3,"success":false})"},
        {GameRequest("MapPutRequest", {{"mapName", "quellmor-purchases"}, {"key", "GPA.1"}, {"value", bob.id}}),
         mapAnswer(10, "GPA.1")},
        {GameRequest("MapPutRequest", {{"mapName", "quellmor-purchases"}, {"key", "GPA.2"}, {"value", alice.id}}),
         mapAnswer(10, "GPA.2")},
        {GameRequest("MapDeleteRequest", {{"mapName", "quellmor-purchases"}, {"key", "GPA.1"}}),
         mapAnswer(8, "GPA.1")},
        {GameRequest("ListenChannelRequest", {{"channel", alice.id + ":channel"}}),
         fmt::format(R"({{"type":1,"channel":"{}:channel"}})", alice.id)},
    };
    // Answers of one type keep the order of their requests; the types are independent.
    std::map<std::int64_t, std::vector<std::string>> expected;
    std::map<std::int64_t, std::vector<std::string>> answers;
    // Files each expected answer under its own type number, so that the comparison below checks
    // order within a type and not between types.
    for (const auto& [request, answer] : cases) {
        bobSocket->Send(request);
        expected[Json::Parse(answer)["type"].AsInteger()].push_back(answer);
    }
    // Reads one answer for each request, refused ones included; if a refusal went unanswered, the
    // loop would be one message short.
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const Json answer = bobSocket->Next();
        answers[answer["type"].AsInteger()].push_back(answer.Text());
    }
    EXPECT_EQ(answers, expected);

    // Nothing of Alice's changed, and what was hers stays hers.
    EXPECT_EQ(bobSocket->Ask(GameRequest("MapReadAllRequest", {{"mapName", "quellmor-purchases"}})).Text(),
              fmt::format(R"({{"type":9,"mapName":"quellmor-purchases","allMap":{{"GPA.1":"{}"}}}})", alice.id));
    EXPECT_EQ(bobSocket->Ask(GetPropertyRequest(alice.id, "playerInfo:" + alice.id))["data"], aliceCard);
    // Bob's request to listen here was answered with type 1 as well, so a real message is needed
    // to see who hears it.
    aliceSocket->Send(GameRequest("ListenChannelRequest", {{"channel", alice.id + ":channel"}}));
    aliceSocket->Next();
    aliceSocket->Send(PublishRequest(alice.id + ":channel", Json::Object{{"type", 1}, {"from", "Alice"}}));
    EXPECT_EQ(aliceSocket->Next()["channel"].AsString(), alice.id + ":channel");
    // Had Bob been listening, Alice's message would have reached him with type 0 ahead of this
    // answer.
    EXPECT_EQ(bobSocket->Ask(OnlineRequest(alice.id))["type"], Json(7));
}

TEST_F(GameServiceTest, ClearingAQueueTakesOnlyWhatWasRead) {
    const Player alice = SignIn("alice");
    const Player bob = SignIn("bob");
    const auto aliceSocket = Connect(alice);
    const auto bobSocket = Connect(bob);
    // Reading is part of what is tested: each call returns the queue and also sets how much the
    // next delete may take.
    const auto gifts = [&] { return aliceSocket->Ask(QueueRequest("GetQueueDataRequest", alice.id))["data"]; };

    EXPECT_EQ(bobSocket->Ask(SaveGiftRequest(alice.id, GiftEntry(bob.id, 1)))["success"], Json(true));
    EXPECT_EQ(gifts(), Json(Json::Array{GiftEntry(bob.id, 1)}));
    // The second gift arrives after the read and before the delete, which is the case where
    // clearing the whole queue would lose it.
    EXPECT_EQ(bobSocket->Ask(SaveGiftRequest(alice.id, GiftEntry(bob.id, 2)))["success"], Json(true));

    // Nothing is read for the delete because it has no answer; the question that follows on the
    // same socket is handled after it.
    aliceSocket->Send(QueueRequest("DeleteQueueDataRequest", alice.id));
    // The first gift, which had been read, is gone and the second is kept. This call reads it, so
    // the next delete takes it.
    EXPECT_EQ(gifts(), Json(Json::Array{GiftEntry(bob.id, 2)}));
    aliceSocket->Send(QueueRequest("DeleteQueueDataRequest", alice.id));
    EXPECT_EQ(gifts(), Json(Json::Array{}));
}

TEST_F(GameServiceTest, ChannelMessagesReachEveryListener) {
    const Player alice = SignIn("alice", "<b>Hero1</b>");
    const Player bob = SignIn("bob", "Bob");
    const Player carol = SignIn("carol", "Carol");
    std::unique_ptr<GameSocket> sockets[] = {Connect(alice), Connect(bob), Connect(carol)};
    // Each socket waits for its confirmation, so all three are listening before the first message
    // is published.
    for (const auto& socket : sockets) {
        EXPECT_EQ(socket->Ask(GameRequest("ListenChannelRequest", {{"channel", "quellmor-channel"}})).Text(),
                  R"({"type":1,"channel":"quellmor-channel"})");
    }
    // Nothing else is on the way once a question is answered.
    const auto nextIsAnswer = [&](GameSocket& socket) {
        return socket.Ask(OnlineRequest(alice.id))["type"] == Json(7);
    };

    // The name is already Alice's own, so the payload should arrive unchanged, markup included.
    const Json win = Json::Object{{"type", 0}, {"0", 1500}, {"1", "<b>Hero1</b>"}};
    sockets[0]->Send(PublishRequest("quellmor-channel", win));
    const std::string message =
        fmt::format(R"({{"type":0,"channel":"quellmor-channel","payload":{}}})", win.Text());
    // With the default option the message also comes back to its sender.
    for (const auto& socket : sockets) EXPECT_EQ(socket->Next().Text(), message);

    // Option 1 leaves the sender out, so Carol's next message is the answer to her question.
    sockets[2]->Send(PublishRequest("quellmor-channel", win, 1));
    EXPECT_TRUE(nextIsAnswer(*sockets[2]));
    // Carol published the payload with Alice's name in it, and the others hear it with hers.
    const Json carolsWin = Json::Object{{"type", 0}, {"0", 1500}, {"1", "Carol"}};
    EXPECT_EQ(sockets[0]->Next()["payload"], carolsWin);
    EXPECT_EQ(sockets[1]->Next()["payload"], carolsWin);

    // Cards go out only from their own player; anyone may tell Carol of a gift, and of nothing else.
    const auto card = [](const Player& player) {
        return Json::Object{{"type", 2}, {"playerInfo", Json::Object{{"playFabId", player.id}}}};
    };
    // Bob sends Alice's card first and his own second. Each listener hears only the second, so the
    // first was dropped and not just delayed.
    sockets[1]->Send(PublishRequest("quellmor-channel", card(alice)));
    sockets[1]->Send(PublishRequest("quellmor-channel", card(bob)));
    for (const auto& socket : sockets) EXPECT_EQ(socket->Next()["payload"], Json(card(bob)));

    sockets[2]->Send(GameRequest("ListenChannelRequest", {{"channel", carol.id + ":channel"}}));
    // Reads the confirmation, so that the next message on this socket is a published one.
    sockets[2]->Next();
    // A win is not passed on to Carol's own channel, but the gift after it is. The type is a
    // string here and a number elsewhere, and both forms are understood.
    sockets[1]->Send(PublishRequest(carol.id + ":channel", Json::Object{{"type", "0"}, {"0", 9}}));
    sockets[1]->Send(PublishRequest(carol.id + ":channel", Json::Object{{"type", "1"}, {"from", "Bob"}}));
    EXPECT_EQ(sockets[2]->Next()["payload"], Json(Json::Object{{"type", "1"}, {"from", "Bob"}}));
    // A last question on each socket shows that no dropped message turned up late.
    for (const auto& socket : sockets) EXPECT_TRUE(nextIsAnswer(*socket));
}

TEST_F(GameServiceTest, GiftsAndWinsGoOutUnderTheSendersOwnName) {
    const Player alice = SignIn("alice", "Alice");
    const Player bob = SignIn("bob", "Bob");
    const Player nameless = SignIn("nameless");
    const auto aliceSocket = Connect(alice);
    const auto bobSocket = Connect(bob);
    const auto namelessSocket = Connect(nameless);
    // Bob waits for both confirmations, since the messages below go to his own channel and to the
    // shared one.
    for (const std::string& channel : {std::string("quellmor-channel"), bob.id + ":channel"})
        bobSocket->Ask(GameRequest("ListenChannelRequest", {{"channel", channel}}));

    // Both payloads claim to come from Bob, the gift in its from member and the win in its member
    // 1.
    const Json forgedGift = Json::Object{{"type", 1}, {"from", "Bob"}};
    const Json forgedWin = Json::Object{{"type", "0"}, {"0", 1500}, {"1", "Bob"}};
    namelessSocket->Send(PublishRequest(bob.id + ":channel", forgedGift));
    namelessSocket->Send(PublishRequest("quellmor-channel", forgedWin));
    // An answer after them shows that the server has dealt with both.
    EXPECT_EQ(namelessSocket->Ask(OnlineRequest(alice.id))["type"], Json(7));
    aliceSocket->Send(PublishRequest(bob.id + ":channel", forgedGift));
    aliceSocket->Send(PublishRequest("quellmor-channel", forgedWin));
    // This win has no name at all; the server adds one instead of only replacing it.
    aliceSocket->Send(PublishRequest("quellmor-channel", Json::Object{{"type", 0}, {"0", 5}}));
    // The nameless player's messages went nowhere, and Alice's went out under her name.
    EXPECT_EQ(bobSocket->Next()["payload"], Json(Json::Object{{"type", 1}, {"from", "Alice"}}));
    EXPECT_EQ(bobSocket->Next()["payload"], Json(Json::Object{{"type", "0"}, {"0", 1500}, {"1", "Alice"}}));
    EXPECT_EQ(bobSocket->Next()["payload"], Json(Json::Object{{"type", 0}, {"0", 5}, {"1", "Alice"}}));
    EXPECT_THAT(log.Take(Log::Level::Warning), testing::Contains(HasSubstr(nameless.id + " has no display name")));
}

TEST_F(GameServiceTest, DeletingAnAccountClosesItsConnections) {
    const Player alice = SignIn("alice");
    const Player bob = SignIn("bob");
    // Two connections, because each one the account holds must close and not just the latest.
    const auto aliceSockets = std::array{Connect(alice), Connect(alice)};
    const auto bobSocket = Connect(bob);
    Operate("/Server/DeletePlayer", {{"PlayFabId", alice.id}});
    for (const auto& socket : aliceSockets) EXPECT_TRUE(socket->Closes());
    // Bob's connection outlasts the deletion and the server still answers about the deleted id.
    EXPECT_EQ(bobSocket->Ask(OnlineRequest(alice.id))["online"], Json(false));
    // The ticket that opened both sockets before is now refused.
    EXPECT_EQ(GameSocket(options.port, alice.ticket).Status(), 401);
}

TEST_F(GameServiceTest, APlayerIsOnlineWhileAnAnnouncedConnectionIsOpen) {
    const Player alice = SignIn("alice");
    const Player bob = SignIn("bob");
    const auto bobSocket = Connect(bob);
    const auto online = [&] { return bobSocket->Ask(OnlineRequest(alice.id))["online"].AsBool(); };

    // Opened without Connect, which would have announced the right id at once.
    auto first = std::make_unique<GameSocket>(options.port, alice.ticket);
    first->Send(GameRequest("SetPlayFabIdRequest", {{"playFabId", bob.id}}));
    // The answer shows that the false announcement has been handled; without this wait Bob's
    // question, on another connection, could overtake it.
    first->Ask(OnlineRequest(alice.id));
    // Announcing Bob's id does not make Alice online, although the connection was opened with her
    // ticket.
    EXPECT_FALSE(online());
    EXPECT_THAT(log.Take(Log::Level::Warning), testing::Contains(HasSubstr("announced " + bob.id)));

    first->Send(GameRequest("SetPlayFabIdRequest", {{"playFabId", alice.id}}));
    // Asked on the same socket as the announcement, so it cannot be answered before the
    // announcement is handled.
    EXPECT_TRUE(first->Ask(OnlineRequest(alice.id))["online"].AsBool());
    auto second = Connect(alice);
    // Makes sure that the second announcement has counted before the first socket goes, or Alice
    // could be offline for a moment.
    EXPECT_TRUE(second->Ask(OnlineRequest(alice.id))["online"].AsBool());
    first.reset();
    // One announced connection is left, so losing the other changes nothing.
    EXPECT_TRUE(online());
    second.reset();
    // The server notices a closed socket on its own time.
    for (int tries = 0; tries < 100 && online(); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // By now the loop has waited up to 100 times for 10 ms, so a server that never notices fails
    // here instead of hanging the test.
    EXPECT_FALSE(online());
}

TEST_F(GameServiceTest, WhatIsStoredOutlivesARestart) {
    const Player alice = SignIn("alice");
    const Player bob = SignIn("bob");
    // Kept open across the restart to show that the server ends the connections it had.
    const auto beforeRestart = Connect(bob);
    {
        const auto aliceSocket = Connect(alice);
        aliceSocket->Send(SetPropertyRequest(alice.id, "loginTime:" + alice.id, -1, Json::Object{{"value", 7}}));
        aliceSocket->Send(GameRequest("MapPutRequest",
                                      {{"mapName", "quellmor-purchases"}, {"key", "GPA.7"}, {"value", alice.id}}));
        aliceSocket->Send(SaveGiftRequest(bob.id, GiftEntry(alice.id, 7)));
        // All three answers are awaited, so the requests have been handled before the server goes
        // down.
        for (int answers = 0; answers < 3; ++answers) aliceSocket->Next();
    }
    Restart();
    EXPECT_TRUE(beforeRestart->Closes());

    // A new connection is needed, but the ticket is the one from before the restart, so sign-ins
    // last through it too.
    const auto bobSocket = Connect(bob);
    EXPECT_EQ(bobSocket->Ask(GetPropertyRequest(alice.id, "loginTime:" + alice.id))["data"],
              Json(Json::Object{{"value", 7}}));
    EXPECT_EQ(bobSocket->Ask(GameRequest("MapReadAllRequest", {{"mapName", "quellmor-purchases"}}))["allMap"],
              Json(Json::Object{{"GPA.7", alice.id}}));
    // A gift that was never read before the restart is still waiting in the queue.
    EXPECT_EQ(bobSocket->Ask(QueueRequest("GetQueueDataRequest", bob.id))["data"],
              Json(Json::Array{GiftEntry(alice.id, 7)}));
}

}  // namespace
}  // namespace quellmor
