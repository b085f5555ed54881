#pragma once

namespace quellmor::Statistics {

/// The names of the leaderboards' statistics: the highest stage, and the rank scores of the two arenas.
inline constexpr const char* Stages = "Stages";
inline constexpr const char* Duel = "DuelScene";
inline constexpr const char* ControlPoint = "ControlPointScene";

}  // namespace quellmor::Statistics
