/*
 * Formats two draws as a version 4 UUID; 0x8000 | low >> 50 puts 14 random bits under the variant.
 */
#include "platform/base/Random.h"

#include <fmt/core.h>

namespace quellmor {

std::string Random::NextUuid() {
    const std::uint64_t high = NextBits();
    const std::uint64_t low = NextBits();
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                       0x8000 | low >> 50, low & 0xFFFF'FFFF'FFFF);
}

}  // namespace quellmor
