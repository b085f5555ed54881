/*
 * Checks the room service from the outside, with several clients per test: seating and refusals,
 * properties, relaying, the master role, and how connections end. A test acts through one client
 * and then waits with `Until` for something to appear at another. To show that something did not
 * arrive it uses `Barrier`, since a plain wait could not tell refused from late. Actor numbers
 * count up from 1 in order of joining, which is why the tests can write actors and views as
 * literals.
 */
#include <functional>

#include "server/rooms/RoomsFixture.h"

namespace quellmor {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

using RoomsTest = RoomsFixture;

// Keeps the order of the list, so the comparisons check the order of arrival too.
std::vector<int> ViewsOf(const std::vector<RoomObject>& objects) {
    std::vector<int> views;
    for (const RoomObject& object : objects) views.push_back(object.view);
    return views;
}

TEST_F(RoomsTest, JoinOrCreateFillsTheRoomInActorOrder) {
    RoomPlayerClient& ann = InRoom("ann", "DuelScene_3");
    EXPECT_THAT(ann.created, ElementsAre(true));
    EXPECT_EQ(ann.Actor(), 1);
    EXPECT_TRUE(ann.client.IsMasterClient());

    // Markup, control characters and the invisible ones that turn text around do not reach the others, and a
    // long name is cut. The hyphen next to the zero-width characters stays.
    RoomPlayerClient& bob =
        Connected(SignIn("bob"), "Bo\tb\x7f\u202e\u2067\u200b\u200f\ufeff\u2010" + std::string(30, 'x'));
    Join(bob, "DuelScene_3");
    // Bob being in the room does not mean that ann has been told yet, so her record needs a wait
    // of its own.
    ASSERT_TRUE(Until([&] { return !ann.entered.empty(); }));
    EXPECT_THAT(bob.created, ElementsAre(false));
    EXPECT_EQ(bob.Actor(), 2);
    EXPECT_FALSE(bob.client.IsMasterClient());
    EXPECT_EQ(bob.client.CurrentRoom()->masterActor, 1);
    // Tab, delete and the five invisible characters go, leaving "Bob" and the hyphen. With 20 of
    // the 30 x's that makes 24 characters, so the cut is made after the removal.
    EXPECT_EQ(ann.entered[0].nickname, "Bob\u2010" + std::string(20, 'x'));
    for (RoomPlayerClient* player : {&ann, &bob}) {
        const Room& room = *player->client.CurrentRoom();
        ASSERT_EQ(room.PlayerCount(), 2);
        EXPECT_EQ(room.players[0].nickname, "ann");
        // The flag depends on who is looking: each client marks its own seat alone.
        EXPECT_EQ(room.players[0].isLocal, player == &ann);
        EXPECT_EQ(room.players[1].isLocal, player == &bob);
    }

    // A second room counts its actors from 1 again.
    RoomPlayerClient& cat = InRoom("cat", "DuelScene_4");
    EXPECT_THAT(cat.created, ElementsAre(true));
    EXPECT_EQ(cat.Actor(), 1);
}

TEST_F(RoomsTest, RefusesASeatInAFullOrClosedRoomOrToAnAccountTwice) {
    // The accounts serve all the cases while earlier clients stay connected. Ann ends up seated in
    // three rooms at once, so what the "twice" case refuses is a second seat in the same room.
    const Account ann = SignIn("ann"), bob = SignIn("bob"), cat = SignIn("cat");
    struct Case {
        std::string room;
        RoomOptions options;
        // Points at the accounts above, in the order in which they take their seats.
        std::vector<const Account*> seated;
        bool closed;
        const Account* joiner;
        int code;
    };
    // The last three rows seat nobody, so the join would create the room and it is the options
    // themselves that are refused.
    const std::vector<Case> cases{
        {"full", {.maxPlayers = 2}, {&ann, &bob}, false, &cat, 32765},
        {"closed", {.maxPlayers = 3}, {&ann}, true, &cat, 32764},
        {"twice", {.maxPlayers = 3}, {&ann}, false, &ann, 32750},
        {"too large", {.maxPlayers = 256}, {}, false, &cat, 32766},
        {"too small", {.maxPlayers = 1}, {}, false, &cat, 32766},
        {"ttl too long", {.maxPlayers = 2, .playerTtl = 60'001}, {}, false, &cat, 32766},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.room);
        for (const Account* account : test.seated) {
            RoomPlayerClient& seated = Connected(*account, "seated");
            Join(seated, test.room, test.options);
            ASSERT_TRUE(seated.client.InRoom());
        }
        if (test.closed) {
            // The last client added is the last one seated. In the closed case that is ann, alone
            // in the room and so its master; this has to be read before the joiner is added.
            RoomPlayerClient& master = clients.back();
            master.client.CloseRoom();
            // The joiner uses another connection, and its request could overtake the closing.
            // Waiting until the master sees the room closed rules that out.
            ASSERT_TRUE(Until([&] { return !master.client.CurrentRoom()->open; }));
        }
        RoomPlayerClient& joiner = Connected(*test.joiner, "joiner");
        Join(joiner, test.room, test.options);
        EXPECT_THAT(joiner.failures, ElementsAre(test.code));
        EXPECT_FALSE(joiner.client.InRoom());
    }
    // The two accounts of the full room are still in it.
    EXPECT_EQ(clients[0].client.CurrentRoom()->PlayerCount(), 2);
}

TEST_F(RoomsTest, PropertiesMergeAndOnlyTheirWritersChangeThem) {
    RoomPlayerClient& ann = InRoom("ann", "props");
    RoomPlayerClient& bob = InRoom("bob", "props");
    // The id is not the player's to write: `playFabId` keeps the account's value, while `brKey`
    // from the same call is taken.
    ann.client.SetPlayerProperties(1, {{"brKey", 2.5f}, {"playFabId", "someone else"}});
    ann.client.SetPlayerProperties(1, {{"gender", 1}});
    // `gender` comes with the second update, so seeing it means that the first has been handled
    // too.
    ASSERT_TRUE(Until([&] { return bob.Player(1).properties.contains("gender"); }));
    const RoomTable annTable{{"playFabId", ann.account}, {"brKey", 2.5f}, {"gender", 1}};
    EXPECT_EQ(bob.Player(1).properties, annTable);
    // Bob sends the marker after he has seen both updates, so ann's copy is read only after the
    // service has dealt with them.
    Barrier(bob, {&ann});
    EXPECT_EQ(ann.Player(1).properties, annTable);
    // One entry for each of ann's two calls, even though the second only added a key.
    EXPECT_THAT(bob.updates, ElementsAre(1, 1));

    // Only the master client writes another player's slot, and nothing else of that player's.
    bob.client.SetPlayerProperties(1, {{"brKey", 9.f}, {"spawnPointIndex", 1}});
    // Ann is the master, so her slot for bob counts and her `brKey` for him does not. Bob's write
    // to ann is dropped whole, slot included.
    ann.client.SetPlayerProperties(2, {{"spawnPointIndex", 1}, {"brKey", 7.f}});
    // Order holds for each sender separately, so it takes two barriers: one for bob's write and
    // one for ann's.
    Barrier(bob, {&ann});
    Barrier(ann, {&bob});
    const RoomTable bobTable{{"playFabId", bob.account}, {"spawnPointIndex", 1}};
    for (RoomPlayerClient* player : {&ann, &bob}) {
        EXPECT_EQ(player->Player(1).properties, annTable);
        EXPECT_EQ(player->Player(2).properties, bobTable);
    }

    // The slots are the master's alone, in a player's own table too; the rest of that update still counts.
    bob.client.SetPlayerProperties(2, {{"spawnPointIndex", 0}, {"gender", 1}});
    ann.client.SetPlayerProperties(1, {{"spawnPointIndex", 0}});
    Barrier(bob, {&ann});
    Barrier(ann, {&bob});
    const RoomTable annSlotted{{"playFabId", ann.account}, {"brKey", 2.5f}, {"gender", 1}, {"spawnPointIndex", 0}};
    // The slot is still the 1 that ann gave; bob's 0 was dropped, but `gender` from the same call
    // was merged.
    const RoomTable bobSlotted{{"playFabId", bob.account}, {"spawnPointIndex", 1}, {"gender", 1}};
    for (RoomPlayerClient* player : {&ann, &bob}) {
        EXPECT_EQ(player->Player(1).properties, annSlotted);
        EXPECT_EQ(player->Player(2).properties, bobSlotted);
    }
}

TEST_F(RoomsTest, RelaysOnlyWhatTheSenderMaySend) {
    RoomPlayerClient& ann = InRoom("ann", "relay");
    RoomPlayerClient& bob = InRoom("bob", "relay");
    // View numbers go with the actor: actor 1 uses 1001 and 1002, actor 2 uses 2001. Bob's try at
    // 2000 shows that the round number itself is not in his range.
    ann.client.Spawn({.view = 1001, .prefab = "PhotonPlayer", .position = {1, 2, 0}});
    ann.client.Spawn({.view = 1002, .prefab = "DuelScene", .scene = true});
    bob.client.Spawn({.view = 2001, .prefab = "PhotonPlayer"});
    // Views outside bob's range, taken, or a scene object of a player who is not the master client.
    for (const int view : {1003, 2000, 3001, 2001}) bob.client.Spawn({.view = view, .prefab = "PhotonPlayer"});
    bob.client.Spawn({.view = 2002, .prefab = "DuelScene", .scene = true});
    // A player holds one object of their own: a second one, under any name, is refused.
    bob.client.Spawn({.view = 2003, .prefab = "DuelScene"});
    Barrier(ann, {&bob});
    Barrier(bob, {&ann});
    // Each list holds the other player's objects alone, since a client is not told of its own
    // spawns. Bob's refused ones would show up in ann's.
    EXPECT_THAT(ViewsOf(bob.spawned), ElementsAre(1001, 1002));
    EXPECT_THAT(ViewsOf(ann.spawned), ElementsAre(2001));
    EXPECT_EQ(bob.spawned[0].owner, 1);
    EXPECT_EQ(bob.spawned[0].position, (RoomVector{1, 2, 0}));

    // `fromAnn` picks the sender, and with it the role: ann is the master client, bob is not.
    struct Case {
        const char* what;
        bool fromAnn;
        std::function<void(RoomClient&)> send;
        bool relayed;
    };
    const RoomValue hit(RoomValue::Array{1001, 2001, 12.5f});
    // Several rows send the same thing from both players, so that the outcome can depend on the
    // sender only. Owning the avatar is not enough for results or points: bob is refused on 2001,
    // his own, where ann may send results on 1001.
    const std::vector<Case> cases{
        {"Hit from the master", true, [&](RoomClient& c) { c.RaiseEvent(3, hit, RoomTarget::Others); }, true},
        {"Hit from another", false, [&](RoomClient& c) { c.RaiseEvent(3, hit, RoomTarget::All); }, true},
        {"StartScene from another", false, [&](RoomClient& c) { c.RaiseEvent(0, {}, RoomTarget::All); }, false},
        {"StartScene from the master", true, [&](RoomClient& c) { c.RaiseEvent(0, {}, RoomTarget::All); }, true},
        {"call on one's avatar", true, [&](RoomClient& c) { c.Rpc(1001, "StandRpc", {1}, RoomTarget::Others); },
         true},
        {"call on another's avatar", false,
         [&](RoomClient& c) { c.Rpc(1001, "StandRpc", {1}, RoomTarget::Others); }, false},
        {"call on no object", false, [&](RoomClient& c) { c.Rpc(1003, "StandRpc", {}, RoomTarget::Others); },
         false},
        {"readiness from anyone", false,
         [&](RoomClient& c) { c.Rpc(1002, "PlayerReadyRpc", {0}, RoomTarget::All); }, true},
        {"start time from another", false,
         [&](RoomClient& c) { c.Rpc(1002, "SyncStartMatchTimeRpc", {}, RoomTarget::All); }, false},
        {"results from another", false, [&](RoomClient& c) { c.Rpc(1002, "GameOverRpc", {}, RoomTarget::All); },
         false},
        {"points from another", false,
         [&](RoomClient& c) { c.Rpc(1002, "AddCrystalPointsRpc", {}, RoomTarget::All); }, false},
        {"results from the master", true,
         [&](RoomClient& c) { c.Rpc(1002, "ProcessGameOverRpc", {}, RoomTarget::All); }, true},
        {"results on one's own avatar from another", false,
         [&](RoomClient& c) { c.Rpc(2001, "ProcessGameOverRpc", {}, RoomTarget::All); }, false},
        {"points on one's own avatar from another", false,
         [&](RoomClient& c) { c.Rpc(2001, "AddCrystalPointsRpc", {}, RoomTarget::All); }, false},
        {"results on one's own avatar from the master", true,
         [&](RoomClient& c) { c.Rpc(1001, "GameOverRpc", {}, RoomTarget::All); }, true},
        {"stream of one's avatar", true, [&](RoomClient& c) { c.Stream(1001, RoomValue::Array{0}); }, true},
        {"stream of another's avatar", false, [&](RoomClient& c) { c.Stream(1001, RoomValue::Array{1}); }, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        RoomPlayerClient& sender = test.fromAnn ? ann : bob;
        RoomPlayerClient& receiver = test.fromAnn ? bob : ann;
        // Both logs are cleared, because the receiver of one case may be the sender of the next.
        receiver.received.clear();
        sender.received.clear();
        test.send(sender.client);
        // The marker follows the message on the same connection. Once it has arrived, an empty log
        // means refused; without it, a case with nothing relayed would pass merely for being
        // early.
        Barrier(sender, {&receiver});
        ASSERT_EQ(receiver.received.size(), test.relayed ? 1 : 0);
        if (test.relayed) {
            EXPECT_EQ(receiver.received[0].from, sender.Actor());
        }
        // Holds for `RoomTarget::All` as well: the sender's own event or call does not show up in
        // its log.
        EXPECT_THAT(sender.received, IsEmpty());
    }
}

TEST_F(RoomsTest, ASeatOutlivesItsConnectionForTheTimeToLiveAndTheMasterMovesOn) {
    // The time to live is in milliseconds: long enough to see the seat held without its player,
    // short enough to wait out.
    const RoomOptions options{.maxPlayers = 4, .playerTtl = 400};
    RoomPlayerClient& ann = InRoom("ann", "seats", options);
    RoomPlayerClient& bob = InRoom("bob", "seats", options);
    RoomPlayerClient& cat = InRoom("cat", "seats", options);
    ann.client.Spawn({.view = 1001, .prefab = "DuelScene", .scene = true});
    // Bob and cat must know the object before ann drops, or there would be no change of owner to
    // see.
    Barrier(ann, {&bob, &cat});

    ann.client.Disconnect();
    const auto dropped = std::chrono::steady_clock::now();
    ASSERT_TRUE(Until([&] { return !bob.masters.empty() && !cat.masters.empty(); }));
    EXPECT_THAT(bob.masters, ElementsAre(2));
    EXPECT_THAT(cat.masters, ElementsAre(2));
    EXPECT_TRUE(bob.client.IsMasterClient());
    // The scene object goes with the role: it was ann's and is now owned by actor 2, the new
    // master.
    EXPECT_EQ(bob.client.CurrentRoom()->FindObject(1001)->owner, 2);
    // An inactive seat still counts. The room stays at 3 players and nobody is reported gone until
    // the time to live is over.
    ASSERT_TRUE(Until([&] { return !bob.Player(1).active; }));
    EXPECT_EQ(bob.client.CurrentRoom()->PlayerCount(), 3);
    EXPECT_THAT(bob.gone, IsEmpty());

    ASSERT_TRUE(Until([&] { return !bob.gone.empty() && !cat.gone.empty(); }));
    // `dropped` is read after Disconnect returns, so the measured span can fall a little short of
    // 400 ms; the bound of 300 leaves room for that.
    EXPECT_GE(std::chrono::steady_clock::now() - dropped, 300ms);
    EXPECT_THAT(bob.gone, ElementsAre(1));
    EXPECT_EQ(bob.client.CurrentRoom()->PlayerCount(), 2);

    // Only the master client hands the room over.
    cat.client.SetMasterClient(3);
    // A refused request leaves no trace, so the barrier shows that the service got past it while
    // bob's list stayed at one entry.
    Barrier(cat, {&bob});
    EXPECT_THAT(bob.masters, ElementsAre(2));
    bob.client.SetMasterClient(3);
    ASSERT_TRUE(Until([&] { return cat.masters.size() == 2 && bob.masters.size() == 2; }));
    EXPECT_TRUE(cat.client.IsMasterClient());

    // A player who leaves stays connected, and coming back within the time to live trades the seat for a new one.
    bob.client.LeaveRoom();
    ASSERT_TRUE(Until([&] { return !bob.client.InRoom(); }));
    EXPECT_THAT(bob.order, ElementsAre("left"));
    EXPECT_TRUE(bob.client.IsConnected());
    Join(bob, "seats", options);
    EXPECT_EQ(bob.Actor(), 4);
    // Cat came last of the first three, so her `entered` was empty until now and holds bob's
    // return alone. The seat he traded in is reported gone as actor 2.
    ASSERT_TRUE(Until([&] { return cat.gone.size() == 2 && cat.entered.size() == 1; }));
    EXPECT_THAT(cat.gone, ElementsAre(1, 2));

    // Whoever joins later finds the objects of the room.
    RoomPlayerClient& dan = InRoom("dan", "seats", options);
    // Numbers are not given out again: dan is 5 although 1 and 2 are free.
    EXPECT_EQ(dan.Actor(), 5);
    ASSERT_THAT(ViewsOf(dan.spawned), ElementsAre(1001));
    EXPECT_EQ(dan.spawned[0].owner, 3);
}

TEST_F(RoomsTest, TheServiceLimitRefusesWithCause12) {
    options.roomPlayersLimit = 1;
    // The limit is changed first, so that the restarted server begins with it.
    Restart();
    const Account bobAccount = SignIn("bob");
    RoomPlayerClient& ann = Connected(SignIn("ann"), "ann");
    // `Start` and not `Connected`, because the latter expects the connection to succeed.
    RoomPlayerClient& bob = Start(bobAccount, "bob");
    ASSERT_TRUE(Until([&] { return !bob.causes.empty(); }));
    EXPECT_THAT(bob.causes, ElementsAre(DisconnectCause::MaxCcuReached));
    EXPECT_EQ(bob.connected, 0);

    ann.client.Disconnect();
    bob.client.Connect(Options(bobAccount), "bob");
    // The same client tries again and `causes` still holds the first refusal, so the wait looks at
    // the connection itself.
    EXPECT_TRUE(Until([&] { return bob.client.IsConnected(); }));
}

TEST_F(RoomsTest, AClientWithAddedDelayStillPlays) {
    constexpr int Delay = 150;
    RoomPlayerClient& ann = InRoom("ann", "far", {}, Delay);
    RoomPlayerClient& bob = InRoom("bob", "far", {}, Delay);
    ASSERT_TRUE(Until([&] { return ann.client.RoundTripTime() > 0; }));
    // The delay counts once each way, so a round trip takes at least 2 * 150 = 300 ms.
    EXPECT_GE(ann.client.RoundTripTime(), 2 * Delay);
    // The round trip of the greeting is known already to those who hear of the connection.
    RoomPlayerClient& cat = Start(SignIn("cat"), "cat", Delay);
    int known = -1;
    // Nothing pumps between `Start` and this line, so the listener is in place before the greeting
    // is handled. `known` starts at -1 so that a round trip of 0 would end the wait and fail the
    // check below.
    cat.client.onConnected.Add(cat, [&] { known = cat.client.RoundTripTime(); });
    ASSERT_TRUE(Until([&] { return known >= 0; }));
    EXPECT_GE(known, 2 * Delay);

    const auto sent = std::chrono::steady_clock::now();
    ann.client.RaiseEvent(3, RoomValue(std::string("far away")), RoomTarget::Others);
    ASSERT_TRUE(Until([&] { return !bob.received.empty(); }));
    // Ann's client holds the message for 150 ms on its way out and bob's for 150 ms on its way in.
    EXPECT_GE(std::chrono::steady_clock::now() - sent, std::chrono::milliseconds(2 * Delay));
    EXPECT_EQ(bob.received[0].data, RoomValue(std::string("far away")));
    EXPECT_EQ(bob.received[0].from, ann.Actor());
}

TEST_F(RoomsTest, AConnectionThatEndsReportsWhy) {
    // Set ahead of the first client, since each takes the timeout along when it connects.
    connectTimeout = 800;
    RoomPlayerClient& ann = InRoom("ann", "lost");
    RoomPlayerClient& stranger = Start({.id = "", .ticket = "not a ticket"}, "stranger");
    ASSERT_TRUE(Until([&] { return !stranger.causes.empty(); }));
    EXPECT_THAT(stranger.causes, ElementsAre(DisconnectCause::InvalidAuthentication));

    // Ends the server under a player who is seated, so the loss comes from the other side.
    server.reset();
    ASSERT_TRUE(Until([&] { return !ann.causes.empty(); }));
    EXPECT_THAT(ann.causes, ElementsAre(DisconnectCause::ConnectionLost));
    // The room is left before the disconnection is raised, so a listener for the latter finds no
    // room any more.
    EXPECT_THAT(ann.order, ElementsAre("left", "disconnected"));
    EXPECT_FALSE(ann.client.InRoom());

    // With no server to judge the ticket, the cause is the failed connection and not the
    // authentication.
    RoomPlayerClient& late = Start({.id = "", .ticket = "any"}, "late");
    ASSERT_TRUE(Until([&] { return !late.causes.empty(); }));
    EXPECT_THAT(late.causes, ElementsAre(DisconnectCause::ConnectFailed));
}

}  // namespace
}  // namespace quellmor
