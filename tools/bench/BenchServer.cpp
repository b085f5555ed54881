#include "BenchServer.h"

#include <fstream>
#include <stdexcept>

#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/accounts/Secrets.h"
#include "server/Server.h"
#include "server/storage/Schema.h"

namespace quellmor::bench {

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
        close(stop[1]);
        AllowManyConnections();
        const SystemClock clock;
        const Server server(clock, {.dataFolder = folder});
        const std::uint16_t port = std::stoi(server.Url().substr(server.Url().rfind(':') + 1));
        (void)!write(ready[1], &port, sizeof port);
        char ignored;
        (void)!read(stop[0], &ignored, 1);
        _exit(0);
    }
    close(ready[1]);
    close(stop[0]);
    _stop = stop[1];
    if (read(ready[0], &port, sizeof port) != sizeof port) throw std::runtime_error("The server did not start");
    close(ready[0]);
}

ServerProcess::~ServerProcess() {
    close(_stop);
    waitpid(_pid, nullptr, 0);
}

double ServerProcess::MemoryMb() const {
    std::ifstream status(fmt::format("/proc/{}/status", _pid));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

}  // namespace quellmor::bench
