#include "platform/net/ServiceCredentials.h"

#include <cstdint>

#include "platform/base/Utf8.h"

namespace quellmor {
namespace {

std::string Base64(std::string_view bytes) {
    static constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        std::uint32_t group = static_cast<std::uint8_t>(bytes[i]) << 16;
        if (left > 1) group |= static_cast<std::uint8_t>(bytes[i + 1]) << 8;
        if (left > 2) group |= static_cast<std::uint8_t>(bytes[i + 2]);
        out += Alphabet[(group >> 18) & 63];
        out += Alphabet[(group >> 12) & 63];
        out += left > 1 ? Alphabet[(group >> 6) & 63] : '=';
        out += left > 2 ? Alphabet[group & 63] : '=';
    }
    return out;
}

std::string Latin1(std::string_view text) {
    std::string out;
    for (const char32_t character : Utf8::Decode(text))
        out += character <= 0xFF ? static_cast<char>(character) : '?';
    return out;
}

}  // namespace

std::string BasicAuthorization(std::string_view user, std::string_view password) {
    return "Basic " + Base64(Latin1(std::string(user) + ":" + std::string(password)));
}

}  // namespace quellmor
