#include <deque>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "platform/accounts/PlayFabClient.h"
#include "platform/base/Files.h"
#include "server/Server.h"
#include "server/storage/Schema.h"

// The account server over loopback, driven by the game's own client. Its folder is under TMPDIR, which has to
// be on a real disk for the figures to mean anything.
namespace quellmor {
namespace {

using namespace std::chrono_literals;

constexpr int CrowdSize = 32;

/// Signed-in guests, each with a connection of their own.
class Crowd {
public:
    Crowd(benchmark::State& state, const Server& server, int size) : _state(state) {
        while (std::ssize(_clients) < size) _clients.emplace_back(_replies, PlayFabSettings{.url = server.Url()});
        Call(1, [this] { return NewGuest(); });
    }

    LoginWithCustomIdRequest NewGuest() { return {fmt::format("device-{}", ++_devices), true}; }

    /// Every player makes that many calls; returns when all are answered.
    template <class MakeRequest>
    void Call(int times, MakeRequest makeRequest) {
        for (PlayFabClient& client : _clients) CallInTurn(client, times, makeRequest);
        if (!_replies.DeliverAll(60s)) _state.SkipWithError("A call was not answered");
    }

private:
    template <class MakeRequest>
    void CallInTurn(PlayFabClient& client, int times, MakeRequest makeRequest) {
        if (times == 0) return;
        client.Call(
            makeRequest(), [=, this, &client](const auto&) { CallInTurn(client, times - 1, makeRequest); },
            [this](const PlayFabError& error) { _state.SkipWithError(error.message.c_str()); });
    }

    benchmark::State& _state;
    ReplyQueue _replies;
    std::deque<PlayFabClient> _clients;
    int _devices = 0;
};

template <class MakeRequest>
void MeasureRate(benchmark::State& state, MakeRequest makeRequest) {
    constexpr int CallsEach = 50;
    const SystemClock clock;
    const TemporaryFolder folder;
    const Server server(clock, {.dataFolder = folder.Path()});
    Crowd crowd(state, server, CrowdSize);
    for (auto _ : state) crowd.Call(CallsEach, [&] { return makeRequest(crowd); });
    state.SetItemsProcessed(state.iterations() * CrowdSize * CallsEach);
}

/// Each login creates its account, which is the costlier kind.
void ServerGuestLogins(benchmark::State& state) {
    MeasureRate(state, [](Crowd& crowd) { return crowd.NewGuest(); });
}
BENCHMARK(ServerGuestLogins)->UseRealTime()->MinTime(2)->Unit(benchmark::kMillisecond);

/// Every save differs from the last throughout, or SQLite would skip the pages that stayed the same.
void ServerSavesOf50Kb(benchmark::State& state) {
    int saves = 0;
    MeasureRate(state, [&](Crowd&) {
        const std::string item = fmt::format(R"({{"id":"IronShard","count":{},"tags":[1]}},)", ++saves);
        std::string save;
        while (save.size() < 50'000) save += item;
        return UpdateUserDataRequest{{{"GameState", std::move(save)}}};
    });
}
BENCHMARK(ServerSavesOf50Kb)->UseRealTime()->MinTime(2)->Unit(benchmark::kMillisecond);

void AddRankedPlayers(const std::filesystem::path& folder, int count) {
    Database database(folder / "quellmor.sqlite");
    UpdateSchema(database);
    database.Transaction([&] {
        for (int index = 0; index < count; ++index) {
            const std::string id = fmt::format("{:016X}", index);
            database.Execute("INSERT INTO players (id, display_name) VALUES (?1, ?1)", id);
            database.Execute("INSERT INTO statistics (player, name, value) VALUES (?, 'Stages', ?)", id,
                             index % 500);
        }
    });
}

void ServerLeaderboardAroundPlayer(benchmark::State& state) {
    constexpr int Players = 100'000;
    const SystemClock clock;
    const TemporaryFolder folder;
    AddRankedPlayers(folder.Path(), Players);
    const Server server(clock, {.dataFolder = folder.Path()});
    Crowd crowd(state, server, 1);

    int player = 0;
    for (auto _ : state) {
        player = (player + 7919) % Players;
        crowd.Call(1, [&] {
            return GetLeaderboardAroundPlayerRequest{"Stages", fmt::format("{:016X}", player), 20};
        });
    }
}
BENCHMARK(ServerLeaderboardAroundPlayer)->UseRealTime()->Iterations(2000)->Unit(benchmark::kMillisecond);

/// What every launch of the game and every playtest pays.
void ServerStartAndStop(benchmark::State& state) {
    const SystemClock clock;
    for (auto _ : state) {
        const TemporaryFolder folder;
        const Server server(clock, {.dataFolder = folder.Path()});
    }
}
BENCHMARK(ServerStartAndStop)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quellmor
