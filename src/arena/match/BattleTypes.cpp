/*
 * Joins an arena's value name and a league number into the name of a room.
 */
#include "arena/match/BattleTypes.h"

#include <fmt/core.h>

namespace quellmor {

std::string RoomName(BattleType type, int league) {
    return fmt::format("{}_{}", NameOf(type), league);
}

}  // namespace quellmor
