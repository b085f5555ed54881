#pragma once

#include <optional>
#include <set>
#include <string_view>

namespace quellmor {

/// The numbers of the arguments that a text shows; none for a text that cannot be formatted.
std::optional<std::set<int>> PlaceholdersOf(std::string_view pattern);

}  // namespace quellmor
