/*
 * Drives a PhotonConnectHandler against a running test server that has room for a single player.
 * One peer occupies the place while the handler in the lobby keeps trying, and the tests watch its
 * status, its events and its retry loop. Time moves only as frames are run, through Until or
 * Frame.
 */
#include <gmock/gmock.h>

#include "arena/connection/PhotonConnectHandler.h"
#include "arena/support/RoomPeers.h"
#include "core/state/GameState.h"

namespace quellmor {
namespace {

/// A service that holds one player, the lobby's connection, and a holder who can take that one place.
struct PhotonConnectHandlerTest : RoomPeers {
    PhotonConnectHandlerTest() {
        // The inherited server is replaced before any peer exists, and url is read again because
        // Peer builds its endpoint from it.
        server.reset();
        server.emplace(serverClock, ServerOptions{.dataFolder = folder.Path() / "server",
                                                  .passwordCost = PasswordCost::LowestForTests,
                                                  .contentFolder = ContentFolder(),
                                                  .roomPlayersLimit = 1});
        url = server->Url();
        lobby = &Peer("lobby");
        handler = lobby->world->AddChild("lobby").Add<PhotonConnectHandler>();
        handler->onConnectedToMaster.Add(*handler, [this] { ++connected; });
        handler->onDisconnected.Add(*handler, [this](DisconnectCause cause) { told.push_back(cause); });
        // Refusals are counted at the client itself, apart from what the handler passes on in
        // told, so a test can see that a refusal happened and was not reported.
        lobby->client.onDisconnected.Add(*handler, [this](DisconnectCause cause) {
            if (cause == DisconnectCause::MaxCcuReached) ++refusals;
        });
        state.characterName = "Lobbyist";
    }

    // The peers go after this fixture's own members, so their goodbyes are said while those still stand.
    ~PhotonConnectHandlerTest() override { lobby->client.Disconnect(); }

    // Peers are held by pointer, so the returned reference stays valid when more are added.
    RoomPeer& Peer(const std::string& nickname) {
        return *peers.emplace_back(std::make_unique<RoomPeer>(RoomClientOptions{
            .endpoint = RoomsEndpoint(url), .authorization = [ticket = Ticket(nickname)] { return ticket; }}));
    }

    // Call this before the handler connects, or the lobby would get the only place.
    RoomPeer& Holder() {
        if (!holder) holder = &Peer("holder");
        holder->client.Connect(holder->Network().connectionSettings, "holder");
        EXPECT_TRUE(Until([&] { return holder->client.IsConnected(); }));
        return *holder;
    }

    GameState state;
    RoomPeer* lobby = nullptr;
    RoomPeer* holder = nullptr;
    Handle<PhotonConnectHandler> handler;
    int connected = 0;
    int refusals = 0;
    std::vector<DisconnectCause> told;
};

TEST_F(PhotonConnectHandlerTest, AFullServiceIsTriedEachSecondUntilAPlaceIsFree) {
    RoomPeer& holder = Holder();
    handler->Connect(state);
    EXPECT_EQ(handler->status, ConnectionStatus::Connecting);
    // Three refusals show that the loop goes on after a failed retry, not just after the first
    // attempt.
    ASSERT_TRUE(Until([&] { return refusals >= 3; }));
    EXPECT_TRUE(handler->ReconnectLoopRunning());
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(connected, 0);

    // Nobody calls Connect again here: the running loop has to find the free place by itself.
    holder.client.Disconnect();
    ASSERT_TRUE(Until([&] { return connected == 1; }));
    EXPECT_EQ(handler->status, ConnectionStatus::Connected);
    EXPECT_FALSE(handler->ReconnectLoopRunning());
    EXPECT_EQ(lobby->client.Nickname(), "Lobbyist");

    // Connected already: the event comes again at once.
    handler->Connect(state);
    EXPECT_EQ(connected, 2);
    EXPECT_EQ(handler->status, ConnectionStatus::Connected);
}

TEST_F(PhotonConnectHandlerTest, DisconnectStopsTheRetries) {
    Holder();
    handler->Connect(state);
    ASSERT_TRUE(Until([&] { return refusals >= 1; }));
    ASSERT_TRUE(handler->ReconnectLoopRunning());

    handler->Disconnect();
    EXPECT_FALSE(handler->ReconnectLoopRunning());
    const int refused = refusals;
    // The holder still has the place, so a retry within these 180 frames would be refused and
    // raise the count.
    for (int frame = 0; frame < 3 * 60; ++frame) Frame();
    EXPECT_EQ(refusals, refused);
    EXPECT_EQ(handler->status, ConnectionStatus::Disconnected);
    EXPECT_FALSE(lobby->client.IsConnected() || lobby->client.IsConnecting());
    EXPECT_EQ(connected, 0);
}

}  // namespace
}  // namespace quellmor
