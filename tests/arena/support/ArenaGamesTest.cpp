/*
 * Checks the ArenaGames fixture itself: two games on its server each make a hero, connect to the
 * room service and end up in one room.
 */
#include <gmock/gmock.h>

#include "arena/network/PhotonNetwork.h"
#include "arena/support/ArenaGames.h"

namespace quellmor {
namespace {

TEST(ArenaGamesTest, TwoGamesOnOneServerEachMakeAHeroAndReachTheRoomService) {
    ArenaGames games(2);
    games.Start(0, PlayerClass::Warrior, "Aldwyn");
    games.Start(1, PlayerClass::Wizard, "Berit");

    for (int index = 0; index < games.Count(); ++index) {
        RoomClient& client = *games.SceneOf(index).Require<PhotonNetwork>().client;
        client.Connect(games.SceneOf(index).Require<PhotonNetwork>().connectionSettings, "hero");
        EXPECT_TRUE(games.RunUntil(10, [&] { return client.IsConnected(); })) << index;
        // Both games ask for the same room name, so the second joins the room that the first made.
        client.JoinOrCreateRoom("DuelScene_0", {.maxPlayers = 2, .playerTtl = 500});
    }
    EXPECT_TRUE(games.RunUntil(10, [&] {
        // There is no current room until the join has gone through, hence the null check while
        // polling.
        const Room* room = games.SceneOf(0).Require<PhotonNetwork>().CurrentRoom();
        return room && room->PlayerCount() == 2;
    }));
}

}  // namespace
}  // namespace quellmor
