#include <gmock/gmock.h>

#include "arena/controlpoint/CrystalArea.h"
#include "arena/controlpoint/CrystalTowerManager.h"
#include "arena/duel/DuelRoomManager.h"
#include "arena/match/BattleRoomManager.h"
#include "arena/scenes/Payload.h"
#include "arena/support/RoomPeers.h"
#include "support/TestGame.h"

namespace quellmor {
namespace {

using Scores = std::map<std::string, std::int32_t>;
using testing::ElementsAre;
using testing::HasSubstr;

/// A game alone in a room of the real service, so that it is the master client, with arenas whose match cores
/// never wake: the calls are handed to their views as the network would.
struct MasterCallsTest : RoomPeers {
    MasterCallsTest() {
        const RoomClientOptions settings{.endpoint = RoomsEndpoint(url),
                                         .authorization = [ticket = Ticket("master")] { return ticket; }};
        // Made and then woken, as in a loading scene, so that it finds its client when it wakes.
        game.Root().Spawn([&](Object& object) { network = AddArenaNetwork(object, &client, settings); });
        client.Connect(network->connectionSettings, "master");
        EXPECT_TRUE(Pump([&] { return client.IsConnected(); }));
        client.JoinOrCreateRoom("arena", {.maxPlayers = 2, .playerTtl = 500});
        EXPECT_TRUE(Pump([&] { return client.InRoom(); }));
        game.Load();
        game.state.duelAttempts = 5;
        game.state.controlPointsAttempts = 5;
    }

    bool Pump(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            game.Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    /// The view of a new arena of that mode.
    PhotonView& Arena(BattleType type) {
        Object& arena = game.Root().AddChild("arena");
        arena.SetActive(false);
        PhotonView& view = arena.Add<PhotonView>();
        BattleRoomManager& core = arena.Add<BattleRoomManager>(game.configuration);
        Object& rules = game.Root().AddChild("rules");
        rules.SetActive(false);
        if (type == BattleType::DuelScene) {
            rules.Add<DuelRoomManager>(game.Rules()).roomManager = core;
        } else {
            auto& tower = rules.Add<CrystalTowerManager>(game.Rules());
            tower.battleRoomManager = core;
            tower.photonView = view;
            tower.crystalAreaCollisionHandler = rules.AddChild("area").Add<CrystalArea>();
        }
        rules.SetActive(true);
        game.Frame();
        return view;
    }

    static void SendResult(PhotonView& view, BattleType type, int sender) {
        if (type == BattleType::DuelScene) {
            using Numbers = std::map<std::string, std::int64_t>;
            view.Receive(DuelRoomManager::ProcessGameOverRpcName,
                         {Payload::ToValue(Numbers{{"PLAYER1", 20}}), Payload::ToValue(Numbers{{"PLAYER1", 10}}),
                          Payload::ToValue(Numbers{{"PLAYER1", 5000}}),
                          Payload::ToValue(std::vector<std::string>{"PLAYER1"})},
                         sender);
        } else {
            view.Receive(
                CrystalTowerManager::GameOverRpcName,
                {Payload::ToValue(Scores{{"PLAYER1", 0}}), Payload::ToValue(Scores{{"PLAYER1", 30}}),
                 Payload::ToValue(Scores{{"PLAYER1", 30}}), Payload::ToValue(std::vector<std::string>{"PLAYER1"})},
                sender);
        }
    }

    int Attempts(BattleType type) const {
        return type == BattleType::DuelScene ? game.state.duelAttempts : game.state.controlPointsAttempts;
    }

    // The client outlives the game, whose network disconnects it as the scene goes.
    SystemClock wallClock;
    RoomClient client{wallClock};
    TestGame game;
    Handle<PhotonNetwork> network;
};

TEST_F(MasterCallsTest, OnlyTheMastersResultCountsAndOneMatchSettlesOnce) {
    for (const BattleType type : {BattleType::DuelScene, BattleType::ControlPointScene}) {
        SCOPED_TRACE(NameOf(type));
        // Each mode in a stay of its own in the room.
        client.LeaveRoom();
        ASSERT_TRUE(Pump([&] { return !client.InRoom(); }));
        client.JoinOrCreateRoom("arena", {.maxPlayers = 2, .playerTtl = 500});
        ASSERT_TRUE(Pump([&] { return client.InRoom(); }));
        const int master = client.LocalActor();
        ASSERT_EQ(network->MasterActor(), master);
        const int attempts = Attempts(type);

        PhotonView& arena = Arena(type);
        SendResult(arena, type, master + 1);
        EXPECT_EQ(Attempts(type), attempts) << "a result from another player";
        EXPECT_FALSE(game.TakeLog(Log::Level::Warning).empty());

        SendResult(arena, type, master);
        EXPECT_EQ(Attempts(type), attempts - 1);
        // A second arena object of the same match carries no second result.
        SendResult(Arena(type), type, master);
        EXPECT_EQ(Attempts(type), attempts - 1);
        game.TakeLog(Log::Level::Warning);
    }
}

TEST_F(MasterCallsTest, OnlyTheMastersPointsGetAsFarAsTheHero) {
    PhotonView& arena = Arena(BattleType::ControlPointScene);
    // No hero is in this arena, so even the master's points stop there, with a warning of their own.
    const std::pair<int, const char*> cases[] = {{client.LocalActor() + 1, "only the master client"},
                                                 {client.LocalActor(), "unknown hero"}};
    for (const auto& [sender, warning] : cases) {
        arena.Receive(CrystalTowerManager::AddCrystalPointsRpcName,
                      {RoomValue(1001), RoomValue(5), RoomValue(std::int64_t{1})}, sender);
        EXPECT_THAT(game.TakeLog(Log::Level::Warning), ElementsAre(HasSubstr(warning)));
    }
}

}  // namespace
}  // namespace quellmor
