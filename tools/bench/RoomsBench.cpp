/*
 * Plays a timed fight in many rooms at once and reports an error when the 99th percentile of the
 * relay time reaches the limit. Heroes go from hello to welcome, join and joined, then spawn their
 * avatars, and the timed part begins once these have reached the other players. A timer on the
 * crowd's io context calls Hero::Fight for each hero, which sends what is due with a time stamp in
 * front. The other hero's OnMessage reads that stamp back and adds the difference to the samples
 * in Arena.
 */
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <boost/asio/steady_timer.hpp>
#include <fmt/core.h>

#include "BenchServer.h"
#include "platform/base/Files.h"
#include "platform/json/Json.h"

// The arenas' room service over loopback: rooms of two heroes in a fight, each hero streaming its avatar, moving,
// standing and attacking by remote calls and reporting its hits, and the room's master streaming the arena. What
// counts is how long the relay takes from a sender to the other player of its room.
namespace quellmor {
namespace {

namespace asio = boost::asio;
using Clock = std::chrono::steady_clock;
using namespace bench;
using namespace std::chrono_literals;

constexpr int PlayersPerRoom = 2;
constexpr auto StreamInterval = 100ms;
constexpr auto CallInterval = 333ms;
constexpr auto HitInterval = 1000ms;
constexpr auto Tick = 2ms;
constexpr auto WarmUp = 2s;
constexpr auto Fight = 10s;
constexpr double LimitMs = 10;
constexpr const char* Calls[] = {"AutoMoveRpc", "StandRpc", "AutoAttackRpc"};

struct Arena;

/// One player's connection to the room service, which says hello as it opens.
struct Hero : BenchSocket {
    Hero(Arena& arena, int index);

    void OnOpen() override;
    void OnMessage(const Json& message) override;
    /// Sends whatever of the fight is due.
    void Fight(Clock::time_point now);
    // Actor 1 gets view 1001 and actor 2 gets 2001.
    int Avatar() const { return actor * 1000 + 1; }

    Arena& arena;
    int actor = 0;
    int master = 0;
    int calls = 0;
    Clock::time_point nextStream, nextCall, nextHit;
};

struct Arena : BenchCrowd {
    Clock::time_point start = Clock::now();
    std::vector<std::shared_ptr<Hero>> heroes;
    int welcomed = 0;
    int spawns = 0;
    bool measuring = false;
    std::int64_t sent = 0;
    std::int64_t received = 0;
    /// Microseconds from sending to receipt, while measuring.
    std::vector<std::int64_t> latencies;

    // Sender and receiver share this clock, being in one process, so two stamps can be subtracted
    // directly.
    std::int64_t Stamp() const {
        return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
    }
};

// Wraps a value with its kind as the key: Value("i", 3) becomes {"i": 3}.
Json Value(std::string_view kind, Json value) {
    return Json::Object{{std::string(kind), std::move(value)}};
}

std::string Message(std::string_view op, Json::Object fields) {
    fields.insert(fields.begin(), {"op", op});
    return Json(std::move(fields)).Text();
}

Hero::Hero(Arena& arena, int index) : BenchSocket(arena, index), arena(arena) {}

void Hero::OnOpen() {
    Send(Message("hello", {{"nickname", "Hero" + std::to_string(index)}}));
}

void Hero::OnMessage(const Json& message) {
    const std::string& op = message["op"].AsString();
    // Points into the message, and stays null for those that carry no stamp, which leave before
    // anything is counted.
    const Json* stamp = nullptr;
    if (op == "stream") {
        stamp = &message["data"]["a"].AsArray().front();
    } else if (op == "rpc") {
        stamp = &message["args"].AsArray().front();
    } else if (op == "event") {
        stamp = &message["data"]["a"].AsArray().front();
    } else if (op == "welcome") {
        ++arena.welcomed;
        // Integer division pairs the heroes: 0 and 1 share DuelScene_0, 998 and 999 share
        // DuelScene_499.
        Send(Message("join", {{"room", fmt::format("DuelScene_{}", index / PlayersPerRoom)},
                              {"maxPlayers", PlayersPerRoom},
                              {"playerTtl", 500}}));
    } else if (op == "joined") {
        // Actor and master are known only from here on, so Avatar and the master's part of the
        // fight depend on having joined.
        actor = static_cast<int>(message["actor"].AsInteger());
        master = static_cast<int>(message["master"].AsInteger());
        ++arena.joined;
    } else if (op == "spawn") {
        ++arena.spawns;
    }
    if (!stamp) return;
    ++arena.received;
    if (arena.measuring) arena.latencies.push_back(arena.Stamp() - (*stamp)["l"].AsInteger());
}

// In a second a hero sends about 10 streams, 3 calls and 1 hit, and the master 10 more streams.
// That makes about 38 messages a room, or 19,000 for 500 rooms.
void Hero::Fight(Clock::time_point now) {
    // Each message is stamped as it is built, so a late tick does not count as latency, but
    // waiting in the send queue does.
    const auto stamp = [&] { return Value("l", arena.Stamp()); };
    const Json position = Value("v", Json::Array{12.5, 3.25, 0});
    // A loop rather than a single test, so that a late tick catches up: with a stream due at 100
    // ms and now at 350 ms it sends three, and the next is due at 400 ms.
    while (nextStream <= now) {
        nextStream += StreamInterval;
        // The avatar's status, position and facing; the master also streams the arena's clock and status.
        Send(Message("stream",
                     {{"view", Avatar()},
                      {"data", Value("a", Json::Array{stamp(), Value("i", 0), position, Value("i", 1)})}}));
        if (actor == master) {
            Send(Message(
                "stream",
                {{"view", 1002}, {"data", Value("a", Json::Array{stamp(), Value("i", 3), Value("l", 60'000)})}}));
            arena.sent++;
        }
        arena.sent++;
    }
    while (nextCall <= now) {
        nextCall += CallInterval;
        Send(Message("rpc",
                     {{"view", Avatar()},
                      {"name", Calls[calls++ % 3]},
                      {"to", "others"},
                      {"args", Json::Array{stamp(), position, Value("i", 1), Value("l", 1'767'614'400'000)}}}));
        arena.sent++;
    }
    while (nextHit <= now) {
        nextHit += HitInterval;
        // The opponent's avatar, given that the actors of a room are 1 and 2: actor 1 aims at
        // 2001, actor 2 at 1001.
        const int target = (3 - actor) * 1000 + 1;
        Send(Message("event",
                     {{"code", 3},
                      {"to", "others"},
                      {"data", Value("a", Json::Array{stamp(), Value("i", Avatar()), Value("i", target),
                                                      Value("f", 42.5), Value("b", false), Value("b", true)})}}));
        arena.sent++;
    }
}

double Percentile(const std::vector<std::int64_t>& sorted, double fraction) {
    if (sorted.empty()) return 0;
    // The samples have to be sorted, and the index is rounded down: of 201 samples, a fraction of
    // 0.5 takes the one at 100. A sample of 2,500 microseconds comes back as 2.5 ms.
    const auto at = static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1));
    return static_cast<double>(sorted[at]) / 1000;
}

void RoomsFight(benchmark::State& state) {
    const int rooms = static_cast<int>(state.range(0));
    const int size = rooms * PlayersPerRoom;
    AllowManyConnections();
    const TemporaryFolder folder;
    AddSignedInPlayers(folder.Path(), size);
    const ServerProcess server(folder.Path());

    Arena arena;
    const bool joined = arena.ConnectAll(size, [&](int index) {
        arena.heroes.push_back(std::make_shared<Hero>(arena, index));
        arena.heroes.back()->Start(server.port, "/socket/rooms");
    });
    if (!joined)
        return state.SkipWithError(fmt::format("{} of {} heroes found no room", size - arena.joined, size).c_str());

    // Spawning waits until everyone has joined, when the actor numbers are known and each room has
    // its other player to receive the avatar.
    for (const auto& hero : arena.heroes) {
        hero->Send(Message("spawn", {{"view", hero->Avatar()},
                                     {"prefab", "PhotonPlayer"},
                                     {"kind", "player"},
                                     {"pos", Value("v", Json::Array{0, 0, 0})}}));
        if (hero->actor == hero->master) {
            hero->Send(Message("spawn", {{"view", 1002},
                                         {"prefab", "DuelScene"},
                                         {"kind", "scene"},
                                         {"pos", Value("v", Json::Array{0, 0, 0})}}));
        }
    }
    // Spawns are counted at the receiver, three to a room: each hero sees the other's avatar, and
    // the one who is not master sees the scene.
    if (!arena.RunUntil([&] { return arena.spawns == rooms * 3; }))
        return state.SkipWithError("The avatars did not reach the other players");

    for (auto _ : state) {
        // Each hero keeps its own rhythm, spread over the interval, as the players of a real server would.
        const auto begin = Clock::now();
        for (const auto& hero : arena.heroes) {
            // The phase is under 100 ms, so times 3 and times 10 it stays within the call and hit
            // intervals. Hero 1 first streams at 7.919 ms, calls at 23.757 ms and hits at 79.19
            // ms.
            const auto phase = std::chrono::microseconds(hero->index * 7919 % 100'000);
            hero->nextStream = begin + phase;
            hero->nextCall = begin + phase * 3;
            hero->nextHit = begin + phase * 10;
        }
        asio::steady_timer ticker(arena.io);
        const auto end = begin + WarmUp + Fight;
        std::function<void()> tick = [&] {
            const auto now = Clock::now();
            if (now >= end) return;
            if (!arena.measuring && now >= begin + WarmUp) {
                arena.measuring = true;
                // Messages sent before this moment may still arrive after it, which is why the
                // loss reported below is held at zero or more.
                arena.sent = arena.received = 0;
            }
            for (const auto& hero : arena.heroes) hero->Fight(now);
            ticker.expires_after(Tick);
            ticker.async_wait([&](boost::system::error_code fault) {
                if (!fault) tick();
            });
        };
        tick();
        // The 200 ms past the end let the last messages arrive, which would otherwise count as
        // lost.
        arena.RunUntil([&] { return Clock::now() >= end + 200ms; });
        arena.measuring = false;

        std::ranges::sort(arena.latencies);
        const double p99 = Percentile(arena.latencies, 0.99);
        state.counters["rooms"] = rooms;
        state.counters["relayed_per_s"] =
            static_cast<double>(arena.received) / std::chrono::duration<double>(Fight).count();
        state.counters["lost"] = static_cast<double>(std::max<std::int64_t>(0, arena.sent - arena.received));
        state.counters["p50_ms"] = Percentile(arena.latencies, 0.5);
        state.counters["p99_ms"] = p99;
        state.counters["max_ms"] = Percentile(arena.latencies, 1);
        state.counters["server_MB"] = server.MemoryMb();
        if (p99 >= LimitMs)
            return state.SkipWithError(
                fmt::format("The relay's 99th percentile is {:.2f} ms, over {} ms", p99, LimitMs).c_str());
    }
}
// One iteration only, since the latencies are not cleared between iterations.
BENCHMARK(RoomsFight)->Arg(500)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quellmor
