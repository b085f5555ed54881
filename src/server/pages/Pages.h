#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quellmor {

/// The HTML of the page for players at that path: /terms, /privacy or /recover.
std::optional<std::string> PageAt(std::string_view path);

}  // namespace quellmor
