#pragma once

#include <filesystem>
#include <string>

#include "platform/base/Reflect.h"
#include "platform/net/ServiceCredentials.h"

namespace quellmor {

/// How the game reaches its game service, from content/gameservice.json. It outlives the scene.
struct GameServiceApiSettings {
    static constexpr const char* SettingsAssetName = "GameServiceApiSettings";

    /// Empty: the service of the server that the game talks to. The configuration's own endpoint comes first.
    std::string wsEndpoint;
    int reconnectDelayInterval = 5000;
    int readMessageInterval = 50;
    /// The Basic credentials of the REST calls; left out, those that a server starts with, which is what the
    /// embedded one keeps.
    std::string restUser = ServiceCredentials().user;
    std::string restPassword = ServiceCredentials().password;
    QUELLMOR_FIELDS(wsEndpoint, reconnectDelayInterval, readMessageInterval, restUser, restPassword)

    static GameServiceApiSettings Load(const std::filesystem::path& file);

    /// The endpoint to use: the configuration's, else these settings', else the one on the server that the game
    /// talks to, such as "http://127.0.0.1:8080".
    std::string EndpointFor(const std::string& configured, std::string_view serverUrl) const;
};

}  // namespace quellmor
