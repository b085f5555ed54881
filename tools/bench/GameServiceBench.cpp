/*
 * Loads one server in three steps that share a single crowd: connect everyone, let some players
 * read one property as fast as they can, then publish one message to all. Player::OnMessage turns
 * replies into counters on Crowd, and GameServiceCrowd waits on those counters through RunUntil.
 * The client side runs on one thread, and no handler runs between two waits, so a counter can be
 * reset there without losing a reply.
 */
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "BenchServer.h"
#include "platform/base/Files.h"
#include "platform/json/Json.h"

// The game service over loopback: a crowd of connected players, how much memory the server needs for them, how
// fast it answers property reads, and how long one channel message takes to reach every listener. The server
// runs in a process of its own, so that its memory is its own.
namespace quellmor {
namespace {

using Clock = std::chrono::steady_clock;
using namespace bench;

constexpr int Readers = 50;
constexpr int ReadsEach = 2000;
// Requests a reader keeps under way at once; with 50 readers that is 800 in all.
constexpr int ReadWindow = 16;

std::string Request(std::string_view record, Json::Object members) {
    members.emplace_back("type", "com.dorvanse.gameservice.dto." + std::string(record));
    return Json(std::move(members)).Text();
}

struct Crowd;

/// One player's connection, which joins the channel as it opens.
struct Player : BenchSocket {
    Player(Crowd& crowd, int index);

    void OnOpen() override {
        Send(Request("SetPlayFabIdRequest", {{"playFabId", PlayerId(index)}}));
        Send(Request("ListenChannelRequest", {{"channel", "quellmor-channel"}}));
    }
    void OnMessage(const Json& message) override;

    Crowd& crowd;
    int readsLeft = 0;
};

struct Crowd : BenchCrowd {
    std::vector<std::shared_ptr<Player>> players;
    int readsAnswered = 0;
    int messagesReceived = 0;
    Clock::time_point lastMessage;
    std::string readRequest;
};

// Stands below Crowd because passing it to BenchSocket needs the complete type, which shows that
// it is a BenchCrowd.
Player::Player(Crowd& crowd, int index) : BenchSocket(crowd, index), crowd(crowd) {}

void Player::OnMessage(const Json& message) {
    switch (message["type"].AsInteger()) {
        case 0:
            ++crowd.messagesReceived;
            // Taken at receipt, as RunUntil notices the last message only at the end of its slice.
            crowd.lastMessage = Clock::now();
            break;
        // ConnectAll waits for joined and failed to add up to the crowd exactly, so this has to
        // come once for each player.
        case 1: ++crowd.joined; break;
        case 6:
            ++crowd.readsAnswered;
            // An answer sends the next request, which keeps the window full until readsLeft falls
            // below 15; after that the window only drains.
            if (readsLeft > 0 && --readsLeft >= ReadWindow - 1) Send(crowd.readRequest);
            break;
    }
}

void GameServiceCrowd(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    AllowManyConnections();
    const TemporaryFolder folder;
    AddSignedInPlayers(folder.Path(), size);
    const ServerProcess server(folder.Path());
    // Measured before anyone connects, so the players' share is the difference: 20 MB idle and 420
    // MB with 10,000 players would make 0.04 MB each.
    const double idleMb = server.MemoryMb();

    Crowd crowd;
    const bool connected = crowd.ConnectAll(size, [&](int index) {
        crowd.players.push_back(std::make_shared<Player>(crowd, index));
        crowd.players.back()->Start(server.port, "/socket/api");
    });
    if (!connected)
        return state.SkipWithError(
            fmt::format("{} of {} players could not connect", size - crowd.joined, size).c_str());
    const double crowdMb = server.MemoryMb();

    // ConnectAll starts the players in order, so a player's place in the vector is its index and
    // the front one is player 0.
    Player& owner = *crowd.players.front();
    owner.Send(
        Request("SetPropertyRequest",
                {{"executorName", PlayerId(0)},
                 {"key", "playerInfo:" + PlayerId(0)},
                 {"ttlMillis", -1},
                 {"data", Json::Object{{"playFabId", PlayerId(0)}, {"displayName", "Hero"}, {"stage", 120}}}}));
    crowd.readRequest =
        Request("GetPropertyRequest", {{"executorName", PlayerId(0)}, {"key", "playerInfo:" + PlayerId(0)}});

    for (auto _ : state) {
        crowd.readsAnswered = 0;
        const auto readsStart = Clock::now();
        for (int reader = 0; reader < std::min(Readers, size); ++reader) {
            Player& player = *crowd.players[reader];
            player.readsLeft = ReadsEach;
            for (int request = 0; request < ReadWindow; ++request) player.Send(crowd.readRequest);
        }
        const int reads = std::min(Readers, size) * ReadsEach;
        if (!crowd.RunUntil([&] { return crowd.readsAnswered >= reads; }))
            return state.SkipWithError("Reads went unanswered");
        const double readSeconds = std::chrono::duration<double>(Clock::now() - readsStart).count();

        crowd.messagesReceived = 0;
        const auto broadcastStart = Clock::now();
        owner.Send(Request("PublishChannelMessageRequest",
                           {{"channel", "quellmor-channel"},
                            {"payload", Json::Object{{"type", 0}, {"0", 1500}, {"1", "Hero"}}},
                            {"broadcastOption", 0}}));
        // The publisher listens too, so its own copy counts among the receipts.
        if (!crowd.RunUntil([&] { return crowd.messagesReceived == size; }))
            return state.SkipWithError("The broadcast did not reach everyone");

        state.counters["idle_MB"] = idleMb;
        state.counters["crowd_MB"] = crowdMb;
        state.counters["reads_per_s"] = reads / readSeconds;
        state.counters["broadcast_ms"] =
            std::chrono::duration<double, std::milli>(crowd.lastMessage - broadcastStart).count();
    }
}
// Real time, since much of the work happens in the server's process, whose CPU time is not counted
// here.
BENCHMARK(GameServiceCrowd)->Arg(10'000)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quellmor
