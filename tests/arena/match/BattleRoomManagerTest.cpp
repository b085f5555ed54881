/*
 * Runs two clients in one room and checks how their copies of BattleRoomManager handle heroes,
 * start, end and the choice of master. The first client is the master and owns the arena; the
 * second holds a copy that follows it through room calls and the status stream. Tests act on one
 * copy directly or send through the room, and what goes through the room needs frames to pass, by
 * Until, Settle or Frame, before the other side shows it.
 */
#include <gmock/gmock.h>

#include "arena/heroes/PhotonSpawnPoint.h"
#include "arena/match/BattleRoomManager.h"
#include "arena/properties/PhotonUtil.h"
#include "arena/support/RoomPeers.h"
#include "core/config/GameConfiguration.h"

namespace quellmor {
namespace {

/// Two clients of a room of two, each with the arena's scene object created by the first, the master client.
struct BattleRoomManagerTest : RoomPeers {
    // The order matters: both sides register their prefabs before the arena can arrive, and the
    // slots are known before it is created, because each hero stands at its owner's slot. The
    // arena makes each client add its own hero, so two heroes on both sides mean that the exchange
    // is complete.
    BattleRoomManagerTest() {
        for (RoomPeer* peer : {&first, &second}) Prepare(*peer);
        PhotonUtil::SetSpawnPointIndex(first.client, first.Actor(), 0);
        PhotonUtil::SetSpawnPointIndex(first.client, second.Actor(), 1);
        EXPECT_TRUE(Until([&] { return HasSlot(second, second.Actor()) && HasSlot(first, second.Actor()); }));
        first.Network().Instantiate("Arena", {}, true);
        EXPECT_TRUE(Until([&] {
            return Manager(second) && first.Count("PhotonPlayer") == 2 && second.Count("PhotonPlayer") == 2;
        }));
    }

    static bool HasSlot(RoomPeer& peer, int actor) { return peer.Sees(actor, PhotonUtil::SpawnPointIndexKey); }

    void Prepare(RoomPeer& peer) {
        // The heroes are built elsewhere; here they only have to exist.
        peer.Network().RegisterPrefab("PhotonPlayer", *peer.world, [](Object&) {});
        peer.Network().RegisterScenePrefab("Arena", *peer.world, [this](Object& arena) {
            auto& manager = arena.Add<BattleRoomManager>(configuration);
            // Slot, index and team go together, 0 and 1, which makes two teams of one. The points
            // are added in index order and stand at x 0 and x 3, so a hero's x tells its slot.
            for (int slot = 0; slot < 2; ++slot) {
                Object& place = arena.AddChild("slot");
                place.position = {slot * 3.0f, 0};
                auto& point = place.Add<PhotonSpawnPoint>();
                point.teamId = slot;
                point.index = slot;
                manager.spawnPoints.emplace_back(point);
            }
            Object& animation = arena.AddChild("start animation");
            animation.SetActive(false);
            manager.startMatchAnimation = animation;
        });
    }

    static BattleRoomManager* Manager(RoomPeer& peer) { return peer.test.GetScene().Find<BattleRoomManager>(); }

    GameConfiguration configuration;
    // Members are initialized in the order of declaration, so first is set up before second; the
    // tests count on first being the master.
    RoomPeer& first = InRoom("first");
    RoomPeer& second = InRoom("second");
};

TEST_F(BattleRoomManagerTest, EachClientCreatesItsOwnHeroAtItsSlotAndTheOwnerPrepares) {
    for (RoomPeer* peer : {&first, &second}) {
        EXPECT_EQ(peer->Count("PhotonPlayer"), 2);
        // Slot 0 stands at x 0 and slot 1 at x 3; the master put the first player in slot 0.
        for (std::size_t i = 0; i < peer->world->ChildCount(); ++i) {
            const PhotonView* view = peer->world->Child(i).Get<PhotonView>();
            if (view && view->prefab == "PhotonPlayer") {
                EXPECT_EQ(view->Owner().WorldPosition().x, view->ownerActor == first.Actor() ? 0 : 3);
            }
        }
    }
    EXPECT_EQ(Manager(first)->status, BattleStatus::Preparing);
    EXPECT_TRUE(Manager(first)->IsMine());
    EXPECT_FALSE(Manager(second)->IsMine());
    // The stream brings the owner's status to the other client.
    EXPECT_TRUE(Until([&] { return Manager(second)->status == BattleStatus::Preparing; }));
}

// Two clients each report two slots, so the match needs 2 x 2 = 4 reports. Direct calls name no
// sender, hence the repeated slots in 0, 1, 0, 1 all count, unlike repeats that one client sends
// through the room.
TEST_F(BattleRoomManagerTest, ARoomOfTwoStartsOnTheFourthReport) {
    BattleRoomManager& manager = *Manager(first);
    int starts = 0;
    manager.onMatchStart.Add(manager, [&] { ++starts; });
    for (const int slot : {0, 1, 0}) manager.PlayerReadyRpc(slot);
    EXPECT_EQ(starts, 0);
    EXPECT_FALSE(manager.startMatchAnimation->Active());

    manager.PlayerReadyRpc(1);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(manager.status, BattleStatus::AnimationPlaying);
    EXPECT_TRUE(manager.startMatchAnimation->Active());
    EXPECT_EQ(manager.Teams().size(), 2u);

    manager.PlayerReadyRpc(1);
    EXPECT_EQ(starts, 1);
}

TEST_F(BattleRoomManagerTest, AClientCountsOnceForASlot) {
    BattleRoomManager& manager = *Manager(second);
    for (int report = 0; report < 4; ++report) {
        // One sender reports 0, 1, 0, 1, and Others leaves the second client as the only receiver.
        // Four messages arrive but only two count, so the match must not start.
        Manager(first)->View().Rpc(BattleRoomManager::PlayerReadyRpcName, RoomTarget::Others,
                                   {RoomValue(report % 2)});
    }
    Settle();
    EXPECT_NE(manager.status, BattleStatus::AnimationPlaying);
    EXPECT_THAT(second.test.TakeLog(Log::Level::Warning), testing::Contains(testing::HasSubstr("again")));
}

TEST_F(BattleRoomManagerTest, TheMasterStepRunsOnlyOnTheMasterAndCompletesOnce) {
    std::map<RoomPeer*, int> steps;
    std::map<RoomPeer*, int> completions;
    bool over = false;
    for (RoomPeer* peer : {&first, &second}) {
        BattleRoomManager& manager = *Manager(*peer);
        manager.OnMasterFixedUpdate.Add(manager, [&steps, peer] { ++steps[peer]; });
        manager.IsGameOverEventHandler.Add(manager, [&over] { return over; });
        manager.onMatchComplete.Add(manager, [&completions, peer] { ++completions[peer]; });
        // Set by hand on both sides, which skips the reports and the animation. The second is
        // Ready too, so only its not being the master keeps its step from running.
        manager.status = BattleStatus::Ready;
    }
    for (int frame = 0; frame < 5; ++frame) Frame();
    EXPECT_GT(steps[&first], 0);
    EXPECT_EQ(steps[&second], 0);

    over = true;
    Frame();
    EXPECT_EQ(Manager(first)->status, BattleStatus::Completed);
    EXPECT_EQ(completions[&first], 1);
    // Whatever the status is told later, the match is over and is announced once.
    Manager(first)->status = BattleStatus::Ready;
    // The flag is still true, so only the earlier completion keeps this frame from announcing the
    // end again.
    Frame();
    EXPECT_EQ(completions[&first], 1);
    EXPECT_EQ(completions[&second], 0);
}

TEST_F(BattleRoomManagerTest, CompletedStaysWhateverAStaleStreamSays) {
    BattleRoomManager& manager = *Manager(second);
    manager.ReadStream(static_cast<std::int32_t>(BattleStatus::Completed));
    for (const BattleStatus stale : {BattleStatus::Ready, BattleStatus::Preparing, BattleStatus::AnimationPlaying})
        manager.ReadStream(static_cast<std::int32_t>(stale));
    EXPECT_EQ(manager.status, BattleStatus::Completed);
    // And the live stream of the owner, which still says Preparing, does not undo it either.
    Settle();
    EXPECT_EQ(manager.status, BattleStatus::Completed);
}

TEST_F(BattleRoomManagerTest, TheStartTimeIsTheOwners) {
    BattleRoomManager& manager = *Manager(second);
    manager.SyncStartMatchTimeRpc(1'000);
    EXPECT_EQ(manager.startMatchTime, 1'000);
    // From anyone else the time is dropped.
    second.Network()
        .Find(manager.View().viewId)
        ->Receive(BattleRoomManager::SyncStartMatchTimeRpcName, {RoomValue(std::int64_t{5'000})}, second.Actor());
    // The arena belongs to the first client, so a call that names the second as its sender is
    // refused even in the second's own game, and 1'000 stays instead of 5'000.
    EXPECT_EQ(manager.startMatchTime, 1'000);
    second.test.TakeLog(Log::Level::Warning);
}

TEST_F(BattleRoomManagerTest, TheHandOverKeepsTheOrderWhenNeitherPlayerIsBetterInBoth) {
    // The master has the higher frame rate, the other the lower ping: neither goes before the other.
    PhotonUtil::SetFps(first.client, first.Actor(), 60);
    // A higher frame rate and a lower ping are better, so 60 and 80 against 30 and 20 gives each
    // player one lead.
    PhotonUtil::SetPing(first.client, first.Actor(), 80);
    PhotonUtil::SetFps(second.client, second.Actor(), 30);
    PhotonUtil::SetPing(second.client, second.Actor(), 20);
    ASSERT_TRUE(Until([&] { return first.Sees(second.Actor(), PhotonUtil::PingKey); }));
    BattleRoomManager::HandleMasterDisconnect(first.Network());
    Settle();
    EXPECT_TRUE(first.client.IsMasterClient());

    // A player better in both takes over.
    PhotonUtil::SetFps(second.client, second.Actor(), 120);
    // The key is already there with the old 30, so the wait has to compare the value. With 120
    // against 60 and 20 against 80, the second player now leads in both.
    ASSERT_TRUE(Until([&] {
        const RoomPlayer& seen = first.Player(second.Actor());
        return seen.properties.contains(PhotonUtil::FpsKey) && PhotonUtil::GetFps(seen) == 120;
    }));
    BattleRoomManager::HandleMasterDisconnect(first.Network());
    EXPECT_TRUE(Until([&] { return second.client.IsMasterClient() && !first.client.IsMasterClient(); }));
}

}  // namespace
}  // namespace quellmor
