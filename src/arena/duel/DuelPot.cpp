/*
 * Works out a duel's pot in two passes. The first turns rank scores into capped stakes and adds
 * them up for the room and for each team; the second needs those finished sums to pay each player.
 * The resulting score is a change, since the player's own stake is taken off the payout.
 */
#include "arena/duel/DuelPot.h"

#include <algorithm>
#include <map>

#include "core/util/Collections.h"
#include "core/util/Rounding.h"
#include "platform/base/Log.h"
#include "platform/rooms/RoomClient.h"

namespace quellmor {

DuelPotResult SharePot(const std::vector<DuelPotPlayer>& players, const DuelArenaConfiguration& configuration) {
    float totalPot = 0;
    std::map<std::int32_t, float> teamPots;
    std::vector<ScoreEntry<const DuelPotPlayer*>> entries;
    for (const DuelPotPlayer& player : players) {
        const std::string_view name = NicknameInLog(player.nickname);
        const float score = player.arenaScore;
        Log::Info("[Multiplayer] {} arenaScore={}", name, score);
        float contribution = score * configuration.potContribution;
        Log::Info("[Multiplayer] {} potContribution={}", name, contribution);
        // With a contribution of 0.1 and a base win of 50, a score of 300 stakes 30, 1000 stakes
        // 50 and a negative score stakes 0.
        contribution = std::min(std::max(contribution, 0.0f), configuration.baseWin);
        Log::Info("[Multiplayer] {} potContributionNormalized={}", name, contribution);
        totalPot += contribution;
        Log::Info("[Multiplayer] totalPot={}", totalPot);
        float& teamPot = teamPots[player.teamId];
        teamPot += contribution;
        Log::Info("[Multiplayer] teamPot={}", teamPot);
        entries.push_back({.winner = player.alive,
                           .potContribution = contribution,
                           .playFabId = player.playFabId,
                           .value = &player});
    }
    Utils::Sort(entries, [](const auto& a, const auto& b) { return a.potContribution > b.potContribution; });

    DuelPotResult result;
    for (const auto& entry : entries) {
        const DuelPotPlayer& player = *entry.value;
        const std::string_view name = NicknameInLog(player.nickname);
        const float contribution = entry.potContribution;
        const float teamPot = teamPots[player.teamId];
        // A player without a stake takes nothing from the pot, and the test also keeps 0 / 0 out
        // of the later cast to an integer.
        const float share = contribution > 0 && teamPot > 0 ? contribution / teamPot : 0;
        const float multiplier = entry.winner ? configuration.winnerMultiplier : configuration.lostMultiplier;
        Log::Info("[Multiplayer] {} potMultiplier={}", name, multiplier);
        // Stakes of 10 and 30 in teams of one make a pot of 40. With multipliers 1 and 0 and a
        // base win of 50, a living first player gets 40 - 10 + 50 = 80, and a dead second one 0 -
        // 30 = -30.
        float playerScore = Utils::Round(share * (totalPot * multiplier));
        Log::Info("[Multiplayer] {} playerScore={}", name, playerScore);
        playerScore -= contribution;
        Log::Info("[Multiplayer] {} playerScore={}", name, playerScore);
        if (entry.winner) {
            playerScore += configuration.baseWin;
            result.winners.push_back(entry.playFabId);
            Log::Info("[Multiplayer] {} is winner playerScore={}", name, playerScore);
        }
        // The stake may have a fraction, so the score is rounded again after it is taken off.
        result.updateData.push_back(
            {.playFabId = entry.playFabId,
             .score = static_cast<std::int64_t>(Utils::Round(playerScore)),
             .emblemPoints = entry.winner ? static_cast<std::int64_t>(configuration.baseWin) : 0,
             .goldAmount = entry.winner ? configuration.winnerGoldAmount : configuration.lostGoldAmount});
    }
    return result;
}

}  // namespace quellmor
