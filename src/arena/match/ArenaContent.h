#pragma once

#include <cstdint>
#include <filesystem>

#include "arena/match/BattleTypes.h"

namespace quellmor {

/// One arena as its card and its scene object play it.
struct ArenaDefinition {
    BattleDefinition definition;
    /// The match's length, in milliseconds.
    std::int64_t matchMaxTime = 0;
    /// The stage from which the card lets the player in; 0 for none.
    int requiredStage = 0;

    QUELLMOR_FIELDS(definition, matchMaxTime, requiredStage)
};

/// `arenas.json`: the arenas' rooms and matches, which are the game's own and not the remote configuration's.
struct ArenaContent {
    ArenaDefinition duel;
    ArenaDefinition controlPoint;
    /// The control point's crystal: points shared each second among the heroes in its area, and a kill's points.
    float incomePerSecond = 0;
    int incomePerKill = 0;

    QUELLMOR_FIELDS(duel, controlPoint, incomePerSecond, incomePerKill)

    const ArenaDefinition& Of(BattleType type) const { return type == BattleType::DuelScene ? duel : controlPoint; }
};

/// Reads and checks the file of the content folder; throws a ContentError that names the faults.
ArenaContent LoadArenaContent(const std::filesystem::path& contentFolder);

}  // namespace quellmor
