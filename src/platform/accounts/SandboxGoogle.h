#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/accounts/Secrets.h"

/// What the sandbox's Google sign-in and the server agree on. An account is a random secret that stays on the
/// device. Its authorization code carries the secret and its user id is a hash of it, so the id may be shown
/// to anyone.
namespace quellmor::SandboxGoogle {

inline constexpr std::string_view CodePrefix = "sandbox-";
inline constexpr std::size_t SecretDigits = 32;

inline std::string NewSecret() {
    return Secrets::RandomHex(SecretDigits / 2);
}

inline std::string UserId(std::string_view secret) {
    return "g" + Secrets::Fingerprint(secret).substr(0, 20);
}

inline std::string AuthCode(std::string_view secret) {
    return std::string(CodePrefix).append(secret);
}

/// None for a malformed code.
inline std::optional<std::string> UserIdOfCode(std::string_view code) {
    if (!code.starts_with(CodePrefix)) return std::nullopt;
    const std::string_view secret = code.substr(CodePrefix.size());
    if (secret.size() != SecretDigits || secret.find_first_not_of("0123456789abcdef") != std::string_view::npos)
        return std::nullopt;
    return UserId(secret);
}

}  // namespace quellmor::SandboxGoogle
