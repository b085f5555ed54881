#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/config/ArenaConfiguration.h"
#include "platform/base/Reflect.h"

namespace quellmor {

/// One pot row; the duel keeps the player's place in `value`.
template <class T>
struct ScoreEntry {
    /// The player's hero was alive when the match ended.
    bool winner = false;
    float potContribution = 0;
    std::string playFabId;
    T value{};
};

/// One player's duel result, as the "MatchCompleted" event reports it.
struct UpdateData {
    std::string playFabId;
    /// The change of the duel rank score; negative for a loss that took from the pot.
    std::int64_t score = 0;
    std::int64_t emblemPoints = 0;
    std::int64_t goldAmount = 0;

    QUELLMOR_FIELDS(playFabId, score, emblemPoints, goldAmount)
    bool operator==(const UpdateData&) const = default;
};

/// What the pot is made of: one player of the room, in the order of the teams and of their places.
struct DuelPotPlayer {
    std::string playFabId;
    std::string nickname;
    std::int32_t teamId = 0;
    /// The published arena rank score.
    float arenaScore = 0;
    bool alive = false;
};

struct DuelPotResult {
    /// In pot order: the largest contribution first.
    std::vector<UpdateData> updateData;
    /// In pot order.
    std::vector<std::string> winners;
};

/// Every player stakes a share of their rank score, capped by the base win; the pot then goes back by each
/// player's share of their team's stake, times the winner's or the loser's multiplier, and the living get the
/// base win on top.
DuelPotResult SharePot(const std::vector<DuelPotPlayer>& players, const DuelArenaConfiguration& configuration);

}  // namespace quellmor
