/*
 * Runs the server program as a child process, to test what a server inside the test process cannot
 * show: sudden death and stopping by a signal. ServerProcess starts the program and learns its url
 * from the first line it prints, and End sends a signal and collects the wait status. After the
 * kill, a second process opens the same folder and must find the acknowledged saves.
 */
#include <csignal>
#include <thread>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "server/ServerFixture.h"

namespace quellmor {
namespace {

/// quellmor-server, running on a free port.
class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& folder) {
        if (pipe(_output) != 0 || (_id = fork()) < 0) throw std::runtime_error("Cannot start a process");
        if (_id == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(_output[1], STDOUT_FILENO);
            execl(QUELLMOR_SERVER_PROGRAM, "quellmor-server", "--data", folder.c_str(), "--port", "0", nullptr);
            _exit(127);
        }
        close(_output[1]);
        for (char letter; read(_output[0], &letter, 1) == 1 && letter != '\n';)
            url = letter == ' ' ? "" : url + letter;
    }

    ~ServerProcess() {
        if (_id > 0) End(SIGKILL);
        close(_output[0]);
    }

    /// Returns the wait status.
    int End(int signal) {
        int status = -1;
        kill(_id, signal);
        // Clearing _id keeps the destructor from signalling a process that has already been
        // collected and whose id may be in use again.
        waitpid(std::exchange(_id, 0), &status, 0);
        return status;
    }

    std::string url;

private:
    int _output[2];
    pid_t _id = 0;
};

std::string NumberedSave(int number) {
    return std::to_string(number) + std::string(50'000, static_cast<char>('a' + number % 26));
}

TEST(ProgramTest, EveryAcknowledgedSaveOutlivesAKillUnderLoad) {
    constexpr int Players = 8;
    constexpr int SavesBeforeKill = 200;
    const TemporaryFolder folder;
    std::array<int, Players> acknowledged{};
    {
        ServerProcess server(folder.Path());
        std::atomic<int> saves = 0;
        std::vector<std::jthread> load;
        for (int index = 0; index < Players; ++index) {
            load.emplace_back([&, index] {
                TestPlayer player(server.url);
                if (player.ErrorOf(LoginWithCustomIdRequest{std::to_string(index), true})) return;
                while (!player.ErrorOf(
                    UpdateUserDataRequest{{{"GameState", NumberedSave(acknowledged[index] + 1)}}})) {
                    ++acknowledged[index];
                    // The atomic count equals 200 in just one thread, so End runs once here. The
                    // other threads stop when a call fails, and clearing load joins them before
                    // acknowledged is read.
                    if (++saves == SavesBeforeKill) server.End(SIGKILL);
                }
            });
        }
        load.clear();
        ASSERT_GE(saves, SavesBeforeKill);
    }

    const ServerProcess server(folder.Path());
    for (int index = 0; index < Players; ++index) {
        TestPlayer player(server.url);
        player.SignInAsGuest(std::to_string(index));
        const auto found = player.Do(GetUserDataRequest{});
        // One more may have reached the disk without its answer getting out.
        EXPECT_THAT(found.DataVersion, testing::AnyOf(acknowledged[index], acknowledged[index] + 1));
        // Each save raises the version by one, so version 7 must hold NumberedSave(7); at version
        // 0 there is no GameState to look at.
        EXPECT_TRUE(found.DataVersion == 0 || found.Data.at("GameState").Value == NumberedSave(found.DataVersion));
    }
}

TEST(ProgramTest, ASignalStopsItCleanlyWithPlayersConnected) {
    const TemporaryFolder folder;
    for (const int signal : {SIGINT, SIGTERM}) {
        ServerProcess server(folder.Path());
        TestPlayer player(server.url);
        player.SignInAsGuest("phone");
        // Zero means a normal exit with code 0; death by the signal itself would give another
        // status.
        EXPECT_EQ(server.End(signal), 0);
    }
}

}  // namespace
}  // namespace quellmor
