/*
 * Tests and trims text by whole characters: UTF-8 is decoded first, so that a space of several
 * bytes, such as U+3000, is recognised. Lowercasing works byte by byte instead.
 */
#include "core/text/Blank.h"

#include <algorithm>
#include <cctype>

#include "platform/base/Utf8.h"

namespace quellmor::Utils {
namespace {

bool IsWhiteSpace(char32_t character) {
    constexpr std::u32string_view Spaces = U" \t\n\v\f\r\u0085\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
    // The range ends before U+200B, so a zero-width space counts as visible text.
    return Spaces.find(character) != Spaces.npos || (character >= U'\u2000' && character <= U'\u200A');
}

}  // namespace

bool IsEmpty(std::string_view text) {
    return std::ranges::all_of(Utf8::Decode(text), IsWhiteSpace);
}

std::string Trim(std::string_view text) {
    std::u32string characters = Utf8::Decode(text);
    while (!characters.empty() && IsWhiteSpace(characters.back())) characters.pop_back();
    characters.erase(characters.begin(), std::ranges::find_if_not(characters, IsWhiteSpace));
    return Utf8::Encode(characters);
}

std::string Lowercase(std::string_view text) {
    std::string lower(text);
    // The parameter is unsigned because tolower has undefined behaviour for a negative char.
    std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return lower;
}

}  // namespace quellmor::Utils
