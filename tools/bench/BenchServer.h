#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include <sys/types.h>

// The server of the network benchmarks, with players who are signed in already.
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

}  // namespace quellmor::bench
