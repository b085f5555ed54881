#pragma once

#include <cstdint>
#include <string>

#include "platform/base/Reflect.h"

namespace quellmor {

/// The arenas. The value names are also the prefixes of their rooms' names and their statistics' names.
QUELLMOR_ENUM(BattleType, DuelScene, ControlPointScene);

/// A lobby card's state and a match's; the numbers travel in the match's stream.
enum class BattleStatus : std::int32_t {
    Idle = 0,
    Matching = 1,
    Completed = 2,
    Preparing = 3,
    AnimationPlaying = 4,
    Ready = 5,
    Matched = 6,
};

/// What a card plays: its arena and the sides of its room.
struct BattleDefinition {
    BattleType type = BattleType::DuelScene;
    int teamsCount = 2;
    int playersCountPerTeam = 1;

    int RoomSize() const { return teamsCount * playersCountPerTeam; }

    QUELLMOR_FIELDS(type, teamsCount, playersCountPerTeam)
};

/// "DuelScene_3", "ControlPointScene_0", "DuelScene_-1".
std::string RoomName(BattleType type, int league);

}  // namespace quellmor
