#pragma once

#include <string>
#include <string_view>

namespace quellmor::Utf8 {

inline constexpr char32_t Replacement = U'\uFFFD';

/// Takes one character off the front of a text that is not empty. A broken byte reads as Replacement.
char32_t Take(std::string_view& text);
void Append(std::string& text, char32_t character);

bool IsValid(std::string_view text);
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);

}  // namespace quellmor::Utf8
