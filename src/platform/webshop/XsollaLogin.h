#pragma once

#include <functional>

#include "platform/webshop/XsollaError.h"

namespace quellmor {

struct TokenResponse {
    std::string token;
};

/// The web shop's own login. Answers come on the main thread, never from inside the call.
class XsollaLogin {
public:
    virtual ~XsollaLogin() = default;

    /// The user is not remembered and not redirected anywhere.
    virtual void SignIn(const std::string& username, const std::string& password,
                        std::function<void(const TokenResponse&)> onToken,
                        std::function<void(const XsollaError&)> onError) = 0;
};

}  // namespace quellmor
