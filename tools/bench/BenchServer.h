#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <boost/asio/io_context.hpp>
#include <sys/types.h>

namespace quellmor {
class Json;
}

// The server of the network benchmarks, with players who are signed in already, and their connections to it.
namespace quellmor::bench {

std::string PlayerId(int index);
/// The session ticket of that player.
std::string Ticket(int index);
/// Players 0 to count - 1, signed in, in a fresh server folder.
void AddSignedInPlayers(const std::filesystem::path& folder, int count);
/// As many open files as the system lets this process have.
void AllowManyConnections();

/// The server in a child process, which lives until the pipe to it closes, so that its memory is its own.
class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& folder);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    double MemoryMb() const;

    std::uint16_t port = 0;

private:
    pid_t _pid = 0;
    int _stop = -1;
};

/// The players' connections of one benchmark, all run by one io context on the caller's thread.
struct BenchCrowd {
    /// Runs until the condition holds, or gives up.
    bool RunUntil(const std::function<bool()>& done, std::chrono::seconds patience = std::chrono::seconds(120));
    /// Starts players 0 to count - 1, a few hundred connecting at a time, and runs until every one has joined or
    /// failed. True when they all joined.
    bool ConnectAll(int count, const std::function<void(int index)>& start);

    boost::asio::io_context io;
    /// Counted by the benchmark, once the server has taken a player in.
    int joined = 0;
    /// Connections that could not open.
    int failed = 0;
};

/// A player's WebSocket to the server, of binary JSON messages, which reads for as long as it lives. Made with
/// std::make_shared, since its operations hold it.
class BenchSocket : public std::enable_shared_from_this<BenchSocket> {
public:
    BenchSocket(BenchCrowd& crowd, int index);
    virtual ~BenchSocket();
    BenchSocket(const BenchSocket&) = delete;
    BenchSocket& operator=(const BenchSocket&) = delete;

    /// Connects with the player's ticket to that path of the server; `OnOpen` follows, or a failure in the crowd.
    void Start(std::uint16_t port, std::string_view path);
    /// Sends after what was queued before.
    void Send(std::string message);

    const int index;

protected:
    virtual void OnOpen() = 0;
    virtual void OnMessage(const Json& message) = 0;

private:
    struct Stream;
    void Write();
    void Read();

    BenchCrowd& _crowd;
    std::unique_ptr<Stream> _stream;
};

}  // namespace quellmor::bench
