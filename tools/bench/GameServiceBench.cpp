#include <chrono>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <fmt/core.h>

#include "BenchServer.h"
#include "platform/base/Files.h"
#include "platform/json/Json.h"

// The game service over loopback: a crowd of connected players, how much memory the server needs for them, how
// fast it answers property reads, and how long one channel message takes to reach every listener. The server
// runs in a process of its own, so that its memory is its own.
namespace quellmor {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using Clock = std::chrono::steady_clock;
using namespace bench;

constexpr int Readers = 50;
constexpr int ReadsEach = 2000;
constexpr int ReadWindow = 16;
constexpr int ConnectingAtOnce = 200;

std::string Request(std::string_view record, Json::Object members) {
    members.emplace_back("type", "com.dorvanse.gameservice.dto." + std::string(record));
    return Json(std::move(members)).Text();
}

struct Crowd;

/// One player's connection, which reads for as long as it lives.
struct Player : std::enable_shared_from_this<Player> {
    Player(asio::io_context& io, Crowd& crowd, int index) : socket(io), crowd(crowd), index(index) {}

    void Start(std::uint16_t port);
    void Send(std::string message) {
        outgoing.push_back(std::move(message));
        if (outgoing.size() == 1) Write();
    }
    void Write() {
        socket.async_write(asio::buffer(outgoing.front()),
                           [self = shared_from_this()](beast::error_code fault, std::size_t) {
                               if (fault) return;
                               self->outgoing.pop_front();
                               if (!self->outgoing.empty()) self->Write();
                           });
    }
    void Read();
    void OnMessage(const Json& message);

    websocket::stream<beast::tcp_stream> socket;
    beast::flat_buffer buffer;
    std::deque<std::string> outgoing;
    Crowd& crowd;
    int index;
    int readsLeft = 0;
};

struct Crowd {
    asio::io_context io;
    std::vector<std::shared_ptr<Player>> players;
    int joined = 0;
    int failed = 0;
    int readsAnswered = 0;
    int messagesReceived = 0;
    Clock::time_point lastMessage;
    std::string readRequest;

    /// Runs until the condition holds, or gives up.
    template <class Condition>
    bool RunUntil(Condition done, std::chrono::seconds patience = std::chrono::seconds(120)) {
        const auto deadline = Clock::now() + patience;
        while (!done() && Clock::now() < deadline) io.run_for(std::chrono::milliseconds(5));
        return done();
    }
};

void Player::Start(std::uint16_t port) {
    beast::get_lowest_layer(socket).async_connect(
        {asio::ip::make_address("127.0.0.1"), port}, [self = shared_from_this()](beast::error_code fault) {
            if (fault) return void(++self->crowd.failed);
            self->socket.set_option(
                websocket::stream_base::decorator([ticket = Ticket(self->index)](websocket::request_type& request) {
                    request.set("X-Authorization", ticket);
                }));
            self->socket.binary(true);
            self->socket.async_handshake("127.0.0.1", "/socket/api", [self](beast::error_code fault) {
                if (fault) return void(++self->crowd.failed);
                self->Send(Request("SetPlayFabIdRequest", {{"playFabId", PlayerId(self->index)}}));
                self->Send(Request("ListenChannelRequest", {{"channel", "quellmor-channel"}}));
                self->Read();
            });
        });
}

void Player::Read() {
    socket.async_read(buffer, [self = shared_from_this()](beast::error_code fault, std::size_t) {
        if (fault) return;
        const Json message = Json::Parse(beast::buffers_to_string(self->buffer.data()));
        self->buffer.clear();
        self->OnMessage(message);
        self->Read();
    });
}

void Player::OnMessage(const Json& message) {
    switch (message["type"].AsInteger()) {
        case 0:
            ++crowd.messagesReceived;
            crowd.lastMessage = Clock::now();
            break;
        case 1: ++crowd.joined; break;
        case 6:
            ++crowd.readsAnswered;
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
    const double idleMb = server.MemoryMb();

    Crowd crowd;
    int started = 0;
    const auto startMore = [&] {
        while (started < size && started - crowd.joined - crowd.failed < ConnectingAtOnce) {
            crowd.players.push_back(std::make_shared<Player>(crowd.io, crowd, started++));
            crowd.players.back()->Start(server.port);
        }
        return crowd.joined + crowd.failed == size;
    };
    if (!crowd.RunUntil(startMore) || crowd.failed > 0)
        return state.SkipWithError(
            fmt::format("{} of {} players could not connect", size - crowd.joined, size).c_str());
    const double crowdMb = server.MemoryMb();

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
        if (!crowd.RunUntil([&] { return crowd.messagesReceived == size; }))
            return state.SkipWithError("The broadcast did not reach everyone");

        state.counters["idle_MB"] = idleMb;
        state.counters["crowd_MB"] = crowdMb;
        state.counters["reads_per_s"] = reads / readSeconds;
        state.counters["broadcast_ms"] =
            std::chrono::duration<double, std::milli>(crowd.lastMessage - broadcastStart).count();
    }
}
BENCHMARK(GameServiceCrowd)->Arg(10'000)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quellmor
