#pragma once

#include <cstdint>

namespace quellmor {

/// The codes of the events raised in an arena room.
struct PhotonEvents {
    /// From the master client once the room is full: an empty array, to everybody, the sender included.
    static constexpr std::uint8_t StartScene = 0;
    /// Reserved: nothing raises it, and a received one changes nothing.
    static constexpr std::uint8_t Ready = 1;
    /// Reserved as well.
    static constexpr std::uint8_t Reserved = 2;
    /// From the attacker's owner on each of its hits, to the others.
    static constexpr std::uint8_t Hit = 3;
};

}  // namespace quellmor
