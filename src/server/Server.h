#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/base/Clock.h"
#include "platform/net/ServiceCredentials.h"
#include "server/accounts/Passwords.h"
#include "server/http/HttpServer.h"

namespace quellmor {

struct ServerOptions {
    /// Created when missing and locked while the server runs, so inside the game it has to be a subfolder of the
    /// player's folder and not that folder itself.
    std::filesystem::path dataFolder;
    std::string host = "127.0.0.1";
    /// 0 takes any free port.
    std::uint16_t port = 0;
    /// The address for links in mail, when players reach the server through a proxy.
    std::string publicUrl;
    HttpLimits limits;
    PasswordCost passwordCost = PasswordCost::Standard;
    /// What the game's REST calls of events and feedback must carry.
    ServiceCredentials serviceCredentials;
    /// The game's content, whose catalogue the web shop sells from; without one it sells any well-formed id.
    std::filesystem::path contentFolder;
    /// The most players connected to the room service at once; 0 for no limit.
    int roomPlayersLimit = 0;
};

/// The whole server, running on threads of its own for as long as this lives: in quellmor-server, or inside
/// the game. Everything that it has acknowledged is on the disk, so stopping it takes no time.
class Server {
public:
    /// Throws, in words meant for whoever started it, when the folder or the port cannot be used.
    /// The clock must outlive the server, and may jump either way.
    Server(const Clock& clock, const ServerOptions& options);
    ~Server();

    /// Such as "http://127.0.0.1:8080".
    const std::string& Url() const;
    /// The file that holds the secret for the operator's calls.
    std::filesystem::path SecretFile() const;

private:
    struct Running;
    std::unique_ptr<Running> _running;
};

}  // namespace quellmor
