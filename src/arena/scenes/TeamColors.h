#pragma once

#include <cstdint>
#include <iterator>

#include "platform/base/Color.h"

namespace quellmor {

/// The colours of the sides, as their rings show them: blue, red, then gold and green.
inline constexpr Color ArenaTeamColors[] = {Color::Rgb(0x5FCAFF), Color::Rgb(0xFF6A5C), Color::Rgb(0xFFD04A),
                                            Color::Rgb(0x93E64E)};

constexpr Color ArenaTeamColor(std::int32_t team) {
    return ArenaTeamColors[static_cast<std::size_t>(team) % std::size(ArenaTeamColors)];
}

}  // namespace quellmor
