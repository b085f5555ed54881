/*
 * Gives the network benchmarks a server in a forked child and a crowd of WebSocket clients driven
 * by one io context. A benchmark fills the folder with AddSignedInPlayers, then constructs
 * ServerProcess on it, and only then connects through ConnectAll. Each socket runs a chain of
 * callbacks, from connect and handshake to OnOpen and one read after another, while Send feeds a
 * queue that Write empties. The handlers run inside RunUntil, on its caller's thread, so the
 * counters need no lock.
 */
#include "BenchServer.h"

#include <deque>
#include <fstream>
#include <stdexcept>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/accounts/Secrets.h"
#include "platform/json/Json.h"
#include "server/Server.h"
#include "server/storage/Schema.h"

namespace quellmor::bench {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;

/// How many players connect at once, at most.
constexpr int ConnectingAtOnce = 200;

}  // namespace

std::string PlayerId(int index) {
    return fmt::format("{:016X}", index);
}

std::string Ticket(int index) {
    return fmt::format("bench-ticket-{}", index);
}

void AddSignedInPlayers(const std::filesystem::path& folder, int count) {
    Database database(folder / "quellmor.sqlite");
    UpdateSchema(database);
    const SystemClock clock;
    database.Transaction([&] {
        for (int index = 0; index < count; ++index) {
            // Named, since a roulette win goes out only under its sender's display name.
            database.Execute("INSERT INTO players (id, display_name) VALUES (?, ?)", PlayerId(index),
                             "Hero" + std::to_string(index));
            // The table gets the ticket's fingerprint, while Start sends the ticket itself, so
            // both have to come from Ticket with the same index.
            database.Execute("INSERT INTO tickets VALUES (?, ?, ?)", Secrets::Fingerprint(Ticket(index)),
                             PlayerId(index), clock.Now() + 86'400'000);
        }
    });
}

void AllowManyConnections() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

ServerProcess::ServerProcess(const std::filesystem::path& folder) {
    int ready[2];
    int stop[2];
    if (pipe(ready) != 0 || pipe(stop) != 0) throw std::runtime_error("No pipe");
    _pid = fork();
    if (_pid == 0) {
        close(ready[0]);
        // The child has to drop its own copy of the write end, or its read below would never see
        // the pipe close.
        close(stop[1]);
        AllowManyConnections();
        const SystemClock clock;
        const Server server(clock, {.dataFolder = folder});
        const std::uint16_t port = std::stoi(server.Url().substr(server.Url().rfind(':') + 1));
        (void)!write(ready[1], &port, sizeof port);
        char ignored;
        (void)!read(stop[0], &ignored, 1);
        // Leaves without running destructors or exit handlers, which in a forked child include
        // those copied from the benchmark.
        _exit(0);
    }
    // With this end closed, a child that dies before writing makes the read below return 0 rather
    // than block for ever.
    close(ready[1]);
    close(stop[0]);
    _stop = stop[1];
    if (read(ready[0], &port, sizeof port) != sizeof port) throw std::runtime_error("The server did not start");
    close(ready[0]);
}

ServerProcess::~ServerProcess() {
    // Closing comes first: it ends the child's blocking read, and waiting before it would never
    // return.
    close(_stop);
    waitpid(_pid, nullptr, 0);
}

double ServerProcess::MemoryMb() const {
    std::ifstream status(fmt::format("/proc/{}/status", _pid));
    for (std::string line; std::getline(status, line);) {
        // A line such as "VmRSS: 204800 kB" gives 200, as stod skips the blanks and stops at the
        // unit.
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

// The condition is looked at between slices of 5 ms, so it may be noticed that much late. Some
// operation has to stay pending, since an io context that runs out of work stops and nothing here
// restarts it.
bool BenchCrowd::RunUntil(const std::function<bool()>& done, std::chrono::seconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!done() && std::chrono::steady_clock::now() < deadline) io.run_for(std::chrono::milliseconds(5));
    return done();
}

bool BenchCrowd::ConnectAll(int count, const std::function<void(int index)>& start) {
    int started = 0;
    // The condition also does the starting: with 1,000 players the first look starts 200, and once
    // 30 of them have joined or failed the next starts 30 more.
    const bool settled = RunUntil([&] {
        while (started < count && started - joined - failed < ConnectingAtOnce) start(started++);
        return joined + failed == count;
    });
    return settled && failed == 0;
}

struct BenchSocket::Stream {
    explicit Stream(asio::io_context& io) : socket(io) {}

    websocket::stream<beast::tcp_stream> socket;
    beast::flat_buffer buffer;
    // A deque, because appending leaves the front string in place while a write still reads from
    // it.
    std::deque<std::string> outgoing;
};

BenchSocket::BenchSocket(BenchCrowd& crowd, int index)
    : index(index), _crowd(crowd), _stream(std::make_unique<Stream>(crowd.io)) {}

BenchSocket::~BenchSocket() = default;

void BenchSocket::Start(std::uint16_t port, std::string_view path) {
    // The path is copied, as the caller's view may be gone when the connection opens.
    beast::get_lowest_layer(_stream->socket)
        .async_connect({asio::ip::make_address("127.0.0.1"), port},
                       [self = shared_from_this(), path = std::string(path)](beast::error_code fault) {
                           if (fault) return void(++self->_crowd.failed);
                           auto& socket = self->_stream->socket;
                           // As the game's own client does.
                           beast::get_lowest_layer(socket).socket().set_option(asio::ip::tcp::no_delay(true));
                           socket.set_option(websocket::stream_base::decorator(
                               [ticket = Ticket(self->index)](websocket::request_type& request) {
                                   request.set("X-Authorization", ticket);
                               }));
                           socket.binary(true);
                           socket.async_handshake("127.0.0.1", path, [self](beast::error_code fault) {
                               if (fault) return void(++self->_crowd.failed);
                               self->OnOpen();
                               self->Read();
                           });
                       });
}

void BenchSocket::Send(std::string message) {
    _stream->outgoing.push_back(std::move(message));
    // One message in the queue means that no write was under way; otherwise Write's handler gets
    // to it, as the stream allows one write at a time.
    if (_stream->outgoing.size() == 1) Write();
}

void BenchSocket::Write() {
    _stream->socket.async_write(asio::buffer(_stream->outgoing.front()),
                                [self = shared_from_this()](beast::error_code fault, std::size_t) {
                                    if (fault) return;
                                    self->_stream->outgoing.pop_front();
                                    if (!self->_stream->outgoing.empty()) self->Write();
                                });
}

void BenchSocket::Read() {
    _stream->socket.async_read(_stream->buffer, [self = shared_from_this()](beast::error_code fault, std::size_t) {
        if (fault) return;
        const Json message = Json::Parse(beast::buffers_to_string(self->_stream->buffer.data()));
        // Without this the next message would be appended to this one.
        self->_stream->buffer.clear();
        self->OnMessage(message);
        self->Read();
    });
}

}  // namespace quellmor::bench
