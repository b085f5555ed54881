/*
 * Runs the server as a process: reads the command line, builds one Server and sleeps until SIGINT
 * or SIGTERM arrives. The order matters: the options come first, then the signal mask and the
 * descriptor limit, and only then the Server, which is destroyed when main leaves the try block.
 */
#include <csignal>
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <sys/resource.h>

#include "platform/base/Files.h"
#include "server/Server.h"

namespace {

/// Threads inherit the mask, so once this has run the signals reach only the thread that waits for them.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

/// Every connection takes a descriptor, and the customary allowance is about a thousand.
void AllowManyConnections() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    limit.rlim_cur = limit.rlim_max;
    // Raising the soft limit as far as the hard one needs no privilege. If it fails, the server
    // starts with the old limit.
    setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace quellmor;

    ServerOptions options{.port = 8080};
    CLI::App app("The server that Quellmor players share.", "quellmor-server");
    app.add_option("--data", options.dataFolder, "The folder for everything that the server keeps")
        ->type_name("DIR")
        ->required();
    app.add_option("--host", options.host, "The address to listen on")->capture_default_str();
    app.add_option("--port", options.port, "The port to listen on; 0 takes a free one")->capture_default_str();
    app.add_option("--public-url", options.publicUrl, "The address for links in mail, when behind a proxy")
        ->type_name("URL");
    app.add_option("--service-user", options.serviceCredentials.user,
                   "The user name that the game's event and feedback calls carry")
        ->capture_default_str();
    app.add_option("--service-password", options.serviceCredentials.password,
                   "The password that the game's event and feedback calls carry")
        ->capture_default_str();
    // Set before the option is added, because capture_default_str puts the value of that moment
    // into the help text.
    options.contentFolder = ContentFolder();
    app.add_option("--content", options.contentFolder,
                   "The game's content, whose real-money items the web shop sells")
        ->type_name("DIR")
        ->capture_default_str();
    app.add_option("--room-players", options.roomPlayersLimit,
                   "The most players connected to the arenas' room service at once; 0 for no limit")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    // Returns from main after --help or bad arguments, before anything has been started.
    CLI11_PARSE(app, argc, argv);

    // A thread started before this would lack the mask, and a signal delivered to it would end the
    // process without running any destructor.
    const sigset_t stopSignals = BlockStopSignals();
    AllowManyConnections();
    try {
        const SystemClock clock;
        const Server server(clock, options);
        fmt::print("Listening on {}\nThe operator's secret is in {}\n", server.Url(), server.SecretFile().string());
        // When stdout is a pipe it is fully buffered, and the two lines would stay unseen while
        // the process sleeps in sigwait.
        std::fflush(stdout);

        int signal = 0;
        sigwait(&stopSignals, &signal);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
