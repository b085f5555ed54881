/*
 * Reads the options, then feeds a script to one Player line by line, from a file or standard
 * input. The log is checked for errors after the player is created, after each command and after
 * the player is destroyed. A logged error counts as a failure just like an exception; the first
 * one ends the run, and main prints it and returns 1.
 */
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "playtest/Commands.h"
#include "playtest/Player.h"

namespace {

using namespace quellmor;

void Run(const PlaytestOptions& options, std::istream& script, const std::string& scriptName) {
    // Declared before the player, so it still captures while the player is destroyed, even when an
    // exception unwinds.
    Log::Capture log;
    const auto requireNoErrors = [&] {
        // The other lines are only shown, and a long run would pile them up.
        log.Take(Log::Level::Info);
        log.Take(Log::Level::Warning);
        const auto errors = log.Take(Log::Level::Error);
        if (!errors.empty()) throw std::runtime_error("the game logged an error: " + errors.front());
    };

    std::optional<Player> player(options);
    requireNoErrors();
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        ++number;
        try {
            RunCommand(*player, line);
            requireNoErrors();
        } catch (const std::exception& error) {
            // Adds the place to the message: a failure on the third line from standard input
            // starts with stdin:3:.
            throw std::runtime_error(fmt::format("{}:{}: {}: {}", scriptName, number, line, error.what()));
        }
    }
    // Destroyed here by hand, so that errors logged during shutdown also fail the run.
    player.reset();
    requireNoErrors();
}

}  // namespace

int main(int argc, char** argv) try {
    PlaytestOptions options;
    std::string scriptFile;
    std::pair<int, int> size{540, 960};

    CLI::App app("Plays Quellmor from a script, with no window and a virtual clock");
    app.add_option("script", scriptFile, "The commands; standard input without it")->check(CLI::ExistingFile);
    app.add_option("--seed", options.seed, "The seed of the game's random draws");
    app.add_option("--data", options.data, "The player's folder; a temporary one without it")->type_name("DIR");
    app.add_option("--size", size, "The window's size in pixels")
        ->delimiter('x')
        ->type_name("WxH")
        ->check(CLI::Range(16, 8000));
    app.add_option("--server", options.server, "A shared server to play on")->type_name("URL");
    std::string platform;
    app.add_option("--platform", platform, "Play the build for that store or portal, such as WebPlay")
        ->type_name("NAME")
        ->check([](const std::string& name) {
            // An empty string accepts the value; any other text is the error shown.
            return EnumNamed<Platform>(name) ? std::string() : "there is no platform " + name;
        });
    app.add_flag("--realtime", options.realtime, "Follow the wall clock");
    app.add_flag("--style-sheet", options.styleSheet, "Show the widget kit in place of the game");
    app.add_option("--room-delay", options.roomDelay, "Hold the arena's messages back this long each way")
        ->type_name("MS")
        ->check(CLI::Range(0, 10000));
    CLI11_PARSE(app, argc, argv);
    options.size = {static_cast<float>(size.first), static_cast<float>(size.second)};
    if (!platform.empty()) options.platform = EnumNamed<Platform>(platform);

    // Without a script file this is an empty path.
    options.scriptFolder = std::filesystem::path(scriptFile).parent_path();

    std::ifstream file(scriptFile);
    // With no script name the file stream is never read, so its failed opening does not matter.
    Run(options, scriptFile.empty() ? std::cin : file, scriptFile.empty() ? "stdin" : scriptFile);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return 1;
}
