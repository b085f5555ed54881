#pragma once

#include <chrono>
#include <deque>
#include <memory>
#include <string>
#include <thread>

#include <gmock/gmock.h>

#include "arena/network/ArenaNetwork.h"
#include "arena/network/PhotonNetwork.h"
#include "platform/accounts/PlayFabClient.h"
#include "platform/base/Files.h"
#include "server/Server.h"
#include "support/TestEngine.h"

namespace quellmor {

/// One client of the room service with a scene of its own: an engine, a room client and the scene's network.
struct RoomPeer {
    explicit RoomPeer(const RoomClientOptions& settings) : client(test.clock) {
        test.engine.LoadScene([this, settings](Object& root) {
            network = AddArenaNetwork(root, &client, settings);
            world = root.AddChild("world");
        });
    }
    ~RoomPeer() {
        test.engine.LoadScene([](Object&) {});
    }
    RoomPeer(const RoomPeer&) = delete;
    RoomPeer& operator=(const RoomPeer&) = delete;

    PhotonNetwork& Network() const { return *network; }
    int Actor() const { return client.LocalActor(); }
    const RoomPlayer& Player(int actor) const { return *client.CurrentRoom()->Find(actor); }
    /// Whether this peer has seen that player in its room, with that property: another player's entry arrives
    /// some frames after it joined.
    bool Sees(int actor, const char* key) const {
        const Room* room = client.CurrentRoom();
        const RoomPlayer* player = room ? room->Find(actor) : nullptr;
        return player && player->properties.contains(key);
    }
    /// The objects of that template under the world.
    int Count(const std::string& prefab) const {
        int count = 0;
        for (std::size_t i = 0; i < world->ChildCount(); ++i) count += world->Child(i).name == prefab;
        return count;
    }

    TestEngine test;
    RoomClient client;
    Handle<PhotonNetwork> network;
    Handle<Object> world;
};

/// The server in-process and peers that each sign in with an account of their own and meet in its rooms.
struct RoomPeers : testing::Test {
    RoomPeers() {
        server.emplace(serverClock, ServerOptions{.dataFolder = folder.Path() / "server",
                                                  .passwordCost = PasswordCost::LowestForTests,
                                                  .contentFolder = ContentFolder()});
        url = server->Url();
    }
    ~RoomPeers() override {
        peers.clear();
        server.reset();
    }

    /// A session ticket of a new guest account.
    std::string Ticket(const std::string& device) const {
        ReplyQueue replies;
        PlayFabClient playFab(replies, {.url = url});
        std::string ticket;
        playFab.Call(
            LoginWithCustomIdRequest{.CustomId = device, .CreateAccount = true},
            [&](const LoginResult& login) { ticket = login.SessionTicket; },
            [](const PlayFabError& error) { ADD_FAILURE() << "sign-in failed: " << NameOf(error.code); });
        EXPECT_TRUE(replies.DeliverAll(std::chrono::seconds(30)));
        return ticket;
    }

    /// The room service of the server, for a new guest account of that name.
    RoomClientOptions Settings(const std::string& nickname, int addedDelay = 0) const {
        return {.endpoint = RoomsEndpoint(url),
                .authorization = [ticket = Ticket(nickname)] { return ticket; },
                .addedDelay = addedDelay};
    }

    RoomPeer& Connected(const std::string& nickname, int addedDelay = 0) {
        RoomPeer& peer = *peers.emplace_back(std::make_unique<RoomPeer>(Settings(nickname, addedDelay)));
        peer.client.Connect(peer.Network().connectionSettings, nickname);
        EXPECT_TRUE(Until([&] { return peer.client.IsConnected(); })) << nickname;
        return peer;
    }

    RoomPeer& InRoom(const std::string& nickname, const std::string& room = "room", int maxPlayers = 2) {
        RoomPeer& peer = Connected(nickname);
        peer.client.JoinOrCreateRoom(room, {.maxPlayers = maxPlayers, .playerTtl = 500});
        EXPECT_TRUE(Until([&] { return peer.client.InRoom(); })) << nickname;
        return peer;
    }

    /// Runs a frame on every peer until `done`, for at most the limit of wall-clock time.
    template <class Done>
    bool Until(Done done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        for (;;) {
            Frame();
            if (done()) return true;
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    /// Lets what was sent so far arrive: a round of frames until nothing more is expected but time.
    void Settle(double seconds = 0.3) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    /// A frame of every peer; a fixture with peers of another kind adds theirs.
    virtual void Frame() {
        for (auto& peer : peers) peer->test.Frame();
    }

    ManualClock serverClock;
    TemporaryFolder folder;
    std::optional<Server> server;
    std::string url;
    std::deque<std::unique_ptr<RoomPeer>> peers;
};

}  // namespace quellmor
