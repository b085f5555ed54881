/*
 * Converts between UTF-8 bytes and code points, one character at a time. Decoding does not fail on
 * malformed input: Take consumes at least one byte and yields Replacement, so the loop in Decode
 * always ends.
 */
#include "platform/base/Utf8.h"

#include <bit>

namespace quellmor::Utf8 {

char32_t Take(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    const int following = std::countl_one(lead) - 1;
    // A stray continuation byte such as 0x80 gives 0 here, and 0xF8 gives 4.
    if (following < 1 || following > 3 || text.size() < static_cast<std::size_t>(following)) return Replacement;
    char32_t character = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        // Only the lead byte is gone by now, so the bytes after it are read again as characters of
        // their own.
        if ((text[i] & 0xC0) != 0x80) return Replacement;
        character = character << 6 | (text[i] & 0x3F);
    }

    constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    // Overlong forms are refused: 0xC0 0xAF decodes to 0x2F, below the 0x80 that two bytes
    // require.
    if (character < Smallest[following] || character > 0x10FFFF || surrogate) return Replacement;
    text.remove_prefix(following);
    return character;
}

void Append(std::string& text, char32_t character) {
    constexpr unsigned char Leads[] = {0x00, 0xC0, 0xE0, 0xF0};
    const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    text += static_cast<char>(Leads[following] | character >> 6 * following);
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
}

bool IsValid(std::string_view text) {
    // A malformed byte comes back as Replacement's three bytes and so differs, while a properly
    // encoded U+FFFD survives.
    return Encode(Decode(text)) == text;
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += Take(text);
    return characters;
}

std::string Encode(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) Append(bytes, character);
    return bytes;
}

}  // namespace quellmor::Utf8
