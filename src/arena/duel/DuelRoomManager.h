#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "arena/duel/DuelPot.h"
#include "platform/engine/Component.h"
#include "platform/rooms/RoomValue.h"

namespace quellmor {

class BattleRoomManager;
class OfflineGameService;
class PhotonPlayerSpawner;
class PhotonSpawnPoint;

/// The duel's rules, beside the match core on the arena's scene object. A kill ends the duel, and so does the
/// clock or the fall of every team but one. The master client settles the score pot, reports the match and
/// sends every result to all; each client applies its own entry once and opens the results.
class DuelRoomManager final : public Component {
public:
    static constexpr const char* ProcessGameOverRpcName = "ProcessGameOverRpc";

    explicit DuelRoomManager(OfflineGameService& rules) : _rules(rules) {}

    Handle<BattleRoomManager> roomManager;
    /// The duel's time limit in milliseconds.
    std::int64_t matchMaxTime = 0;

    bool IsGameOver() const;
    bool IsMatchTimeout() const;
    /// A place counts while its hero exists and lives.
    static bool IsAlive(const std::vector<Handle<PhotonSpawnPoint>>& spawnPoints);

    void OnPlayerReady(PhotonPlayerSpawner& spawner);
    void OnMatchStarted();
    void OnKillResult(std::int32_t attackerViewId, std::int32_t defenderViewId);
    /// The master client, when the match is over: the pot, the report and the results to all.
    void ProcessGameOver();
    /// Every client: applies this player's entry, once a match.
    void ProcessGameOverRpc(const std::map<std::string, std::int64_t>& rankScores,
                            const std::map<std::string, std::int64_t>& emblemPoints,
                            const std::map<std::string, std::int64_t>& goldRewards,
                            const std::vector<std::string>& winners);

    /// "[key=value], " for each entry, for the log.
    static std::string ToString(const std::map<std::string, std::int64_t>& map);

    void OnCreate() override;

private:
    void ReceiveGameOver(const RoomValue::Array& args);
    std::vector<DuelPotPlayer> PotPlayers() const;

    OfflineGameService& _rules;
    bool _resultsSent = false;
    bool _resultApplied = false;
};

}  // namespace quellmor
