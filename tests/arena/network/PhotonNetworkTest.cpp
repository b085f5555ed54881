/*
 * Drives two room peers against each other and checks that what one of them makes, calls, streams
 * or raises turns up properly on the other. Tests that make objects register the templates on both
 * peers first, act through one peer, and then poll with Until, since the news reaches the other
 * peer later. Settle comes before counts that must not grow, so that a late or repeated message
 * would be caught. Beacon serves as the probe: it notes what its view held on waking and every
 * call it accepts, and BeaconOf finds it by view id on either side.
 */
#include <gmock/gmock.h>

#include "arena/network/PhotonNetwork.h"
#include "arena/support/RoomPeers.h"

namespace quellmor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A networked thing that counts the calls it takes and carries one number in its stream.
class Beacon final : public Component, public StreamObserver {
public:
    int value = 0;
    std::vector<std::pair<int, int>> calls;
    /// The view as the object found it when it woke.
    int viewAtWake = 0;
    int ownerAtWake = 0;

    // Copies the view's id and owner here rather than reading them later, so a test can tell that
    // both were set before the object's components woke, not filled in afterwards.
    void OnCreate() override {
        PhotonView& view = Owner().Require<PhotonView>();
        viewAtWake = view.viewId;
        ownerAtWake = view.ownerActor;
        // Both arguments are worked out before the entry is added, so a call whose argument is not
        // an int leaves no trace in `calls`.
        view.OnRpc(*this, "Ping", [this](const RoomValue::Array& args, int sender) {
            calls.emplace_back(args.at(0).As<std::int32_t>(), sender);
        });
        view.Observe(*this, *this);
    }
    // The value goes out as an int and ReadStream asks for an int32; the two must stay the same
    // kind, or a copy could not read its owner's stream.
    RoomValue WriteStream() override { return value; }
    void ReadStream(const RoomValue& data) override { value = data.As<std::int32_t>(); }
};

struct PhotonNetworkTest : RoomPeers {
    void Register(RoomPeer& peer) {
        peer.Network().RegisterPrefab("Beacon", *peer.world, [](Object& object) { object.Add<Beacon>(); });
    }
    // Gives null while the peer does not know the view, which lets a test poll it inside Until.
    // The tests dereference it without a check only after such a wait has succeeded.
    static Beacon* BeaconOf(RoomPeer& peer, int viewId) {
        PhotonView* view = peer.Network().Find(viewId);
        return view ? view->Owner().Get<Beacon>() : nullptr;
    }

    // Members are initialised in the order they are declared, so the first peer is in the room
    // before the second joins.
    RoomPeer& first = InRoom("first");
    RoomPeer& second = InRoom("second");
};

TEST_F(PhotonNetworkTest, AnObjectExistsOnEveryClientUnderOneViewAndOwner) {
    Register(first);
    Register(second);
    PhotonView& made = first.Network().Instantiate("Beacon", {1, 2});

    // ASSERT rather than EXPECT: the loop below dereferences the second peer's copy, which does
    // not exist if this wait fails.
    ASSERT_TRUE(Until([&] { return BeaconOf(second, made.viewId) != nullptr; }));
    for (RoomPeer* peer : {&first, &second}) {
        const Beacon& beacon = *BeaconOf(*peer, made.viewId);
        EXPECT_EQ(beacon.viewAtWake, made.viewId);
        EXPECT_EQ(beacon.ownerAtWake, first.Actor());
        EXPECT_EQ(beacon.Owner().WorldPosition(), Vec2(1, 2));
    }
    // Both peers hold the object under the same view id, yet only the one that made it may call it
    // its own.
    EXPECT_TRUE(first.Network().Find(made.viewId)->IsMine());
    EXPECT_FALSE(second.Network().Find(made.viewId)->IsMine());
}

TEST_F(PhotonNetworkTest, AnObjectIsBuiltOnlyByATemplateOfItsKind) {
    for (RoomPeer* peer : {&first, &second}) {
        Register(*peer);
        peer->Network().RegisterScenePrefab("Arena", *peer->world, [](Object&) {});
    }
    // The service lets a player make one object of their own under any name; it is no arena for that.
    second.client.Spawn({.view = second.client.AllocateViewId(), .prefab = "Arena", .owner = second.Actor()});
    // The third argument asks for a scene object, which needs a template registered through
    // RegisterScenePrefab. The spawn above went out through the raw client and so passed by the
    // second peer's own network layer; this one takes the usual way.
    const int arena = first.Network().Instantiate("Arena", {}, true).viewId;
    ASSERT_TRUE(Until([&] { return second.Network().Find(arena) != nullptr; }));
    // Gives the stray spawn time to arrive. Without the wait, a count of one could merely mean
    // that it had not come yet.
    Settle();
    EXPECT_EQ(first.Count("Arena"), 1);
    EXPECT_EQ(second.Count("Arena"), 1);
    // Exactly one warning is expected, for the one spawn that was refused.
    EXPECT_THAT(first.test.TakeLog(Log::Level::Warning), ElementsAre(testing::HasSubstr("is a scene template")));
    // The two kinds do not mix in either direction: a player's template cannot make a scene
    // object, and a scene template cannot make a player's object. Both are refused at the call
    // itself, before anything could be waited for.
    EXPECT_THROW(first.Network().Instantiate("Beacon", {}, true), std::logic_error);
    EXPECT_THROW(first.Network().Instantiate("Arena", {}), std::logic_error);
}

TEST_F(PhotonNetworkTest, CallsToAllRunOnceOnEachClientAndStreamsFlowFromTheOwner) {
    Register(first);
    Register(second);
    const int view = first.Network().Instantiate("Beacon", {}).viewId;
    ASSERT_TRUE(Until([&] { return BeaconOf(second, view) != nullptr; }));

    // The sender runs its own call before Rpc returns.
    first.Network().Find(view)->Rpc("Ping", RoomTarget::All, {RoomValue(7)});
    // Checked with no wait in between, so this fails if the sender's own call only came back by
    // way of the room.
    EXPECT_THAT(BeaconOf(first, view)->calls, ElementsAre(std::pair(7, first.Actor())));
    ASSERT_TRUE(Until([&] { return !BeaconOf(second, view)->calls.empty(); }));
    // An echo to the sender or a second delivery would show up as an extra entry in one of the two
    // lists compared below.
    Settle();
    EXPECT_THAT(BeaconOf(second, view)->calls, ElementsAre(std::pair(7, first.Actor())));
    EXPECT_THAT(BeaconOf(first, view)->calls, ElementsAre(std::pair(7, first.Actor())));

    // The owner holds 42 while the copy is set to 5. The stream must turn the 5 into 42, and after
    // settling the owner must still have 42, which shows that the copy's 5 did not flow back.
    BeaconOf(first, view)->value = 42;
    // A copy's own value is not the truth: the owner's stream puts it right.
    BeaconOf(second, view)->value = 5;
    EXPECT_TRUE(Until([&] { return BeaconOf(second, view)->value == 42; }));
    Settle();
    EXPECT_EQ(BeaconOf(first, view)->value, 42);
}

TEST_F(PhotonNetworkTest, CallsForAnUnknownViewOrNameOrOfTheWrongTypeAreDroppedWithAWarning) {
    Register(first);
    Register(second);
    const int view = first.Network().Instantiate("Beacon", {}).viewId;
    ASSERT_TRUE(Until([&] { return BeaconOf(second, view) != nullptr; }));
    // Empties the log of anything from the set-up, so that the three warnings counted at the end
    // come from the bad calls alone.
    second.test.TakeLog(Log::Level::Warning);

    // Sent through the raw client, so that the faults reach the receiver: in turn an unknown view,
    // an unknown name and text where an int belongs. The good call goes last as a fence; once its
    // 2 is recorded, the test takes the three before it as handled, which relies on calls arriving
    // in the order sent.
    first.client.Rpc(view + 1, "Ping", {RoomValue(1)}, RoomTarget::Others);
    first.client.Rpc(view, "Pong", {RoomValue(1)}, RoomTarget::Others);
    first.client.Rpc(view, "Ping", {RoomValue("one")}, RoomTarget::Others);
    first.client.Rpc(view, "Ping", {RoomValue(2)}, RoomTarget::Others);
    ASSERT_TRUE(Until([&] { return !BeaconOf(second, view)->calls.empty(); }));

    EXPECT_THAT(BeaconOf(second, view)->calls, ElementsAre(std::pair(2, first.Actor())));
    EXPECT_EQ(second.test.TakeLog(Log::Level::Warning).size(), 3u);
}

TEST_F(PhotonNetworkTest, DestroyingAnOwnObjectRemovesItEverywhere) {
    Register(first);
    Register(second);
    PhotonView& made = first.Network().Instantiate("Beacon", {});
    // The id is copied out because `made` refers to a view that Destroy takes away, and the id is
    // still needed to ask the other peer.
    const int view = made.viewId;
    ASSERT_TRUE(Until([&] { return BeaconOf(second, view) != nullptr; }));

    first.Network().Destroy(made);
    EXPECT_TRUE(Until([&] { return second.Network().Find(view) == nullptr && second.Count("Beacon") == 0; }));
    EXPECT_EQ(first.Count("Beacon"), 0);
}

TEST_F(PhotonNetworkTest, AClientThatLeavesOrDropsLosesTheRoomsObjects) {
    Register(first);
    Register(second);
    first.Network().Instantiate("Beacon", {});
    second.Network().Instantiate("Beacon", {});
    // Each peer must hold both objects before anyone leaves, or a count of zero later would prove
    // nothing.
    ASSERT_TRUE(Until([&] { return first.Count("Beacon") == 2 && second.Count("Beacon") == 2; }));

    second.client.LeaveRoom();
    EXPECT_TRUE(Until([&] { return !second.client.InRoom() && second.Count("Beacon") == 0; }));
    // The room keeps a left player's objects for those who stay.
    Settle();
    EXPECT_EQ(first.Count("Beacon"), 2);

    // This time the connection goes without leaving the room first, and the objects must still be
    // cleared, the departed player's one included.
    first.client.Disconnect();
    EXPECT_TRUE(Until([&] { return first.Count("Beacon") == 0; }));
}

TEST_F(PhotonNetworkTest, EventsToAllAreRaisedAtOnceForTheSenderAndOnceForTheOthers) {
    std::vector<int> heardByFirst, heardBySecond;
    first.Network().onEvent.Add(*first.network,
                                [&](std::uint8_t code, const RoomValue&, int) { heardByFirst.push_back(code); });
    // The sender is checked inside the handler, because only the code and not the actor is kept
    // for the comparison below.
    second.Network().onEvent.Add(*second.network, [&](std::uint8_t code, const RoomValue&, int sender) {
        heardBySecond.push_back(code);
        EXPECT_EQ(sender, first.Actor());
    });

    first.Network().RaiseEvent(3, RoomValue::Array{}, RoomTarget::All);
    // No wait here either: the sender's own handler must have run before RaiseEvent returned.
    EXPECT_THAT(heardByFirst, ElementsAre(3));
    EXPECT_TRUE(Until([&] { return !heardBySecond.empty(); }));
    Settle();
    EXPECT_THAT(heardByFirst, ElementsAre(3));
    EXPECT_THAT(heardBySecond, ElementsAre(3));
}

}  // namespace
}  // namespace quellmor
