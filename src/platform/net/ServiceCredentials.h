#pragma once

#include <string>
#include <string_view>

namespace quellmor {

/// The value of an HTTP Basic Authorization header, over the ISO-8859-1 bytes of "user:password" as a client
/// sends them; a character beyond that range is '?' there.
std::string BasicAuthorization(std::string_view user, std::string_view password);

/// The HTTP Basic credentials of the game service's REST calls. The embedded server and the game both start
/// from these, so that a game finds its own server with no set-up; a shared server sets its own.
struct ServiceCredentials {
    std::string user = "quellmor-game";
    std::string password = "quellmor-events";

    std::string Authorization() const { return BasicAuthorization(user, password); }
};

}  // namespace quellmor
