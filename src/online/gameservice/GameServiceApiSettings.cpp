/*
 * Reads the socket settings from a JSON file and works out which endpoint the client connects to.
 */
#include "online/gameservice/GameServiceApiSettings.h"

#include <stdexcept>

#include <fmt/core.h>

#include "platform/base/Files.h"
#include "platform/json/Records.h"
#include "platform/net/Url.h"

namespace quellmor {

// The try block spans the whole function, so a failed read and a failed parse both end in one
// error that names the file.
GameServiceApiSettings GameServiceApiSettings::Load(const std::filesystem::path& file) try {
    return FromJsonText<GameServiceApiSettings>(ReadFile(file), JsonStyle::Content);
} catch (const std::exception& error) {
    throw std::runtime_error(
        fmt::format("{} not available: {}: {}", SettingsAssetName, file.string(), error.what()));
}

std::string GameServiceApiSettings::EndpointFor(const std::string& configured, std::string_view serverUrl) const {
    // The configured endpoint wins over the one in the settings, and the server's address serves
    // only when both are empty. Only its authority is used, not its path; if it does not parse,
    // the result is empty.
    if (!configured.empty()) return configured;
    if (!wsEndpoint.empty()) return wsEndpoint;
    const std::optional<Url> server = Url::Parse(serverUrl);
    if (!server) return {};
    return fmt::format("{}://{}/socket/api", server->secure ? "wss" : "ws", server->Authority());
}

}  // namespace quellmor
