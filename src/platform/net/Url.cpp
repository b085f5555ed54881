/*
 * Takes an http or https address apart and writes its host and port back out. Parse shortens one
 * view from the front, so the order of its Take calls is the order of the address. Both directions
 * share DefaultPort: Authority leaves out just the port that Parse would fill in.
 */
#include "platform/net/Url.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

namespace quellmor {
namespace {

std::uint16_t DefaultPort(bool secure) {
    return secure ? 443 : 80;
}

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::string_view TakeUntil(std::string_view& text, std::string_view stops) {
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

}  // namespace

std::optional<Url> Url::Parse(std::string_view text) {
    // Unsigned, because where char is signed, UTF-8 bytes would be negative and be refused.
    if (std::ranges::any_of(text, [](unsigned char c) { return c <= ' ' || c == 0x7F; })) return std::nullopt;

    Url url{.secure = TakePrefix(text, "https://")};
    if (!url.secure && !TakePrefix(text, "http://")) return std::nullopt;
    url.port = DefaultPort(url.secure);

    std::string_view authority = TakeUntil(text, "/?#");
    TakePrefix(text, "/");
    url.target += TakeUntil(text, "#");

    const bool bracketed = TakePrefix(authority, "[");
    // Stopping at "@" too leaves "@host" over from "user@host", which the check for ":" then
    // refuses.
    url.host = TakeUntil(authority, bracketed ? "]" : ":@");
    if (url.host.empty() || (bracketed && !TakePrefix(authority, "]"))) return std::nullopt;
    if (authority.empty()) return url;

    if (!TakePrefix(authority, ":")) return std::nullopt;
    const auto [end, fault] = std::from_chars(authority.begin(), authority.end(), url.port);
    if (fault != std::errc{} || end != authority.end() || url.port == 0) return std::nullopt;
    return url;
}

std::string Url::Authority() const {
    const std::string name = host.find(':') == std::string::npos ? host : "[" + host + "]";
    return port == DefaultPort(secure) ? name : fmt::format("{}:{}", name, port);
}

}  // namespace quellmor
