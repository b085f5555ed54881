#pragma once

#include <string>
#include <string_view>

namespace quellmor::Utils {

/// True when the text holds nothing but white space.
bool IsEmpty(std::string_view text);
/// Without the white space at both ends.
std::string Trim(std::string_view text);
/// With the letters A to Z made small, such as a name made into an id.
std::string Lowercase(std::string_view text);

}  // namespace quellmor::Utils
