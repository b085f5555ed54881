#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quellmor {

/// An http or https address, taken apart.
struct Url {
    /// None for any other scheme, a user name, a bad port, or a space or control character anywhere.
    static std::optional<Url> Parse(std::string_view text);

    /// The host and port as they stand in an address or a Host header.
    std::string Authority() const;

    bool operator==(const Url&) const = default;

    bool secure = false;
    /// An IPv6 address has no brackets here.
    std::string host;
    std::uint16_t port = 80;
    /// The path and the query.
    std::string target = "/";
};

}  // namespace quellmor
