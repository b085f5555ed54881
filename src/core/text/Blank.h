#pragma once

#include <string_view>

namespace quellmor::Utils {

/// True when the text holds nothing but white space.
bool IsEmpty(std::string_view text);

}  // namespace quellmor::Utils
