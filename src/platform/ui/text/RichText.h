#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Color.h"

/// The markup of labels: <color #RRGGBB> or <color=#RRGGBB> ... </color>, <size=N> ... </size>, <br>, and <lt> for
/// a "<" that starts no tag. Anything else shows as it is written.
namespace quellmor::RichText {

struct Letter {
    char32_t character = 0;
    float size = 0;
    std::optional<Color> color;
};

std::vector<Letter> Parse(std::string_view markup, float size);

/// Makes a player's text safe to show, alone or inside markup: it stays on one line and no tag in it counts.
std::string Escape(std::string_view text);

/// The characters that the markup shows.
std::string Strip(std::string_view markup);

}  // namespace quellmor::RichText
