#pragma once

#include <string>
#include <string_view>

#include "platform/base/Utf8.h"

namespace quellmor {

/// The HTTP Basic credentials of the game service's REST calls. The embedded server and the game both start
/// from these, so that a game finds its own server with no set-up; a shared server sets its own.
struct ServiceCredentials {
    std::string user = "quellmor-game";
    std::string password = "quellmor-events";

    /// The value of the Authorization header that carries them, over the ISO-8859-1 bytes of "user:password" as
    /// a client sends them; a character beyond that range is '?' there.
    std::string Authorization() const {
        constexpr std::string_view Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        std::string plain;
        for (const char32_t character : Utf8::Decode(user + ":" + password))
            plain += character <= 0xFF ? static_cast<char>(character) : '?';
        std::string encoded = "Basic ";
        for (std::size_t at = 0; at < plain.size(); at += 3) {
            const std::size_t left = plain.size() - at;
            unsigned bits = static_cast<unsigned char>(plain[at]) << 16;
            if (left > 1) bits |= static_cast<unsigned char>(plain[at + 1]) << 8;
            if (left > 2) bits |= static_cast<unsigned char>(plain[at + 2]);
            encoded += Digits[(bits >> 18) & 63];
            encoded += Digits[(bits >> 12) & 63];
            encoded += left > 1 ? Digits[(bits >> 6) & 63] : '=';
            encoded += left > 2 ? Digits[bits & 63] : '=';
        }
        return encoded;
    }
};

}  // namespace quellmor
