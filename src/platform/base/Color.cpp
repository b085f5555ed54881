/*
 * Converts colours to and from hexadecimal text, one byte per channel.
 */
#include "platform/base/Color.h"

#include <charconv>

#include <fmt/core.h>

#include "platform/base/Numbers.h"

namespace quellmor {

std::optional<Color> Color::Parse(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#') return std::nullopt;
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    // For "#FF000080" the shift leaves FF0000 as the colour, and the low byte 80 gives an alpha of
    // 128/255, about 0.5.
    return text.size() == 7 ? Rgb(value) : Rgb(value >> 8).WithAlpha((value & 0xFF) / 255.0f);
}

std::string Color::Text() const {
    const auto hex = [](float channel) { return fmt::format("{:02X}", RoundToInt<std::uint8_t>(channel * 255)); };
    return "#" + hex(r) + hex(g) + hex(b) + (a < 1 ? hex(a) : "");
}

}  // namespace quellmor
