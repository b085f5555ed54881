/*
 * Runs a duel on top of the match core, whose events OnCreate subscribes to. When the match
 * completes, ProcessGameOver collects the players with PotPlayers, shares the pot, reports the
 * outcome as a player event and sends it by RPC. ReceiveGameOver checks the message, and
 * ProcessGameOverRpc applies this player's own entry to the game state, shows the rewards and
 * destroys the match's view. _resultsSent and _resultApplied keep the sending and the applying to
 * one time each.
 */
#include "arena/duel/DuelRoomManager.h"

#include <fmt/ranges.h>

#include "arena/heroes/PhotonKillInterceptor.h"
#include "arena/heroes/PhotonPlayerSpawner.h"
#include "arena/heroes/PhotonSpawnPoint.h"
#include "arena/match/BattleRoomManager.h"
#include "arena/network/PhotonNetwork.h"
#include "arena/properties/PhotonUtil.h"
#include "arena/results/BattleRewardsController.h"
#include "arena/scenes/Payload.h"
#include "core/rules/OfflineGameService.h"
#include "core/util/Collections.h"
#include "core/util/Rounding.h"
#include "online/ranking/Statistics.h"
#include "platform/accounts/PlayFab.h"
#include "platform/base/Log.h"

namespace quellmor {

void DuelRoomManager::OnCreate() {
    BattleRoomManager& core = *roomManager;
    core.onPlayerReadyEvent.Add(*this, &DuelRoomManager::OnPlayerReady);
    core.onMatchStarted.Add(*this, &DuelRoomManager::OnMatchStarted);
    core.onMatchComplete.Add(*this, &DuelRoomManager::ProcessGameOver);
    core.IsGameOverEventHandler.Add(*this, &DuelRoomManager::IsGameOver);
    // The result changes saved progress, so a message goes on only if FromMasterClient accepts its
    // sender.
    core.View().OnRpc(*this, ProcessGameOverRpcName, [this](const RoomValue::Array& args, int sender) {
        if (FromMasterClient(GetScene().Find<PhotonNetwork>(), ProcessGameOverRpcName, sender))
            ReceiveGameOver(args);
    });
}

// One living hero keeps the whole team alive; an empty place or one without a hero counts as dead.
bool DuelRoomManager::IsAlive(const std::vector<Handle<PhotonSpawnPoint>>& spawnPoints) {
    return std::ranges::any_of(spawnPoints, [](const Handle<PhotonSpawnPoint>& slot) {
        return slot && slot->playerSpawner && slot->playerSpawner->IsAlive();
    });
}

bool DuelRoomManager::IsMatchTimeout() const {
    // The limit itself counts as over: with a start of 1000 and a length of 60000, the time is up
    // at 61000.
    return Now() - roomManager->startMatchTime >= matchMaxTime;
}

bool DuelRoomManager::IsGameOver() const {
    const auto& teams = roomManager->Teams();
    const auto living = std::ranges::count_if(teams, [](const auto& team) { return IsAlive(team.second); });
    // No living team at all also ends the duel, as when the last heroes fall together.
    return living <= 1 || IsMatchTimeout();
}

void DuelRoomManager::OnPlayerReady(PhotonPlayerSpawner& spawner) {
    spawner.killInterceptor->onPlayerKilled.Add(*this, &DuelRoomManager::OnKillResult);
}

void DuelRoomManager::OnMatchStarted() {
    for (const Handle<PhotonSpawnPoint>& slot : roomManager->spawnPoints) {
        if (slot && slot->playerSpawner) slot->playerSpawner->AutoPlay(true);
    }
}

void DuelRoomManager::OnKillResult(std::int32_t, std::int32_t) {
    BattleRoomManager& core = *roomManager;
    const PhotonNetwork* network = GetScene().Find<PhotonNetwork>();
    if (!network || !network->IsMasterClient() || core.status != BattleStatus::Ready) return;
    // The status changes before the event is raised, so a further kill stops at the check above
    // and cannot complete the match twice.
    core.status = BattleStatus::Completed;
    core.onMatchComplete.Raise();
}

std::vector<DuelPotPlayer> DuelRoomManager::PotPlayers() const {
    std::vector<DuelPotPlayer> players;
    // Teams in the order they are first met in the places, and places in their order.
    std::vector<std::int32_t> teamOrder;
    for (const Handle<PhotonSpawnPoint>& slot : roomManager->spawnPoints) {
        if (slot && !Utils::Contains(slot->teamId, teamOrder)) teamOrder.push_back(slot->teamId);
    }
    const auto& teams = roomManager->Teams();
    for (const std::int32_t teamId : teamOrder) {
        const auto team = teams.find(teamId);
        if (team == teams.end()) continue;
        for (const Handle<PhotonSpawnPoint>& slot : team->second) {
            const PhotonPlayerSpawner* spawner = slot ? slot->playerSpawner.Get() : nullptr;
            if (!spawner) continue;
            try {
                const RoomPlayer& owner = spawner->OwnerPlayer();
                const std::optional<std::string> playFabId = PhotonUtil::GetPlayFabId(owner);
                // A missing id joins the other failures in the catch below, so one bad place is
                // left out and the rest still share the pot.
                if (!playFabId) throw RoomValueError("no playFabId");
                players.push_back({.playFabId = *playFabId,
                                   .nickname = owner.nickname,
                                   .teamId = slot->teamId,
                                   .arenaScore = PhotonUtil::GetArenaScore(owner),
                                   .alive = spawner->IsAlive()});
            } catch (const std::exception& error) {
                // A player whose seat is gone has nobody to pay.
                Log::Warning("[Multiplayer] A place of team {} is left out of the pot: {}", teamId, error.what());
            }
        }
    }
    return players;
}

void DuelRoomManager::ProcessGameOver() {
    // The second flag stops a client that has already applied a result from sending one of its
    // own.
    if (_resultsSent || _resultApplied) return;
    _resultsSent = true;
    const DuelPotResult pot = SharePot(PotPlayers(), _rules.gameConfiguration.duelConfiguration);

    Json::Array updateData;
    // The event takes one row per player, while the RPC takes a map per figure, keyed by id, in
    // which a client looks up its own.
    std::map<std::string, std::int64_t> rankScores, emblemPoints, goldRewards;
    for (const UpdateData& update : pot.updateData) {
        updateData.push_back(Json::Object{{"playFabId", update.playFabId},
                                          {"score", update.score},
                                          {"emblemPoints", update.emblemPoints},
                                          {"goldAmount", update.goldAmount}});
        rankScores[update.playFabId] = update.score;
        emblemPoints[update.playFabId] = update.emblemPoints;
        goldRewards[update.playFabId] = update.goldAmount;
    }
    _rules.PlayFabPlayerEvent(PlayFabPlayerEventType::MatchCompleted,
                              Json::Object{{"matchType", std::string(NameOf(BattleType::DuelScene))},
                                           {"updateData", std::move(updateData)}});
    Log::Info("[Multiplayer] Master ProcessGameOverRpc rankScores={} emblemPoints={} goldRewards={} winners={}",
              ToString(rankScores), ToString(emblemPoints), ToString(goldRewards), fmt::join(pot.winners, ", "));
    // The order of these four arguments is the one ReceiveGameOver reads them in. Nothing is
    // applied here; that is left to the RPC's handler.
    roomManager->View().Rpc(ProcessGameOverRpcName, RoomTarget::All,
                            {Payload::ToValue(rankScores), Payload::ToValue(emblemPoints),
                             Payload::ToValue(goldRewards), Payload::ToValue(pot.winners)});
}

void DuelRoomManager::ReceiveGameOver(const RoomValue::Array& args) {
    // All four arguments are decoded and checked before any is used, so a malformed message is
    // dropped whole.
    try {
        Payload::ExpectCount(args, 4);
        const auto rankScores = Payload::NumberMap<std::int64_t>(args[0]);
        const auto emblemPoints = Payload::NumberMap<std::int64_t>(args[1]);
        const auto goldRewards = Payload::NumberMap<std::int64_t>(args[2]);
        const auto winners = Payload::Strings(args[3]);
        const auto negative = [](const auto& map) {
            return std::ranges::any_of(map, [](const auto& entry) { return entry.second < 0; });
        };
        // Rank scores are not tested, since the change for a loss may well be negative.
        if (negative(emblemPoints) || negative(goldRewards)) throw RoomValueError("a negative reward");
        ProcessGameOverRpc(rankScores, emblemPoints, goldRewards, winners);
    } catch (const RoomValueError& error) {
        Log::Warning("[Multiplayer] {} dropped: {}", ProcessGameOverRpcName, error.what());
    }
}

void DuelRoomManager::ProcessGameOverRpc(const std::map<std::string, std::int64_t>& rankScores,
                                         const std::map<std::string, std::int64_t>& emblemPoints,
                                         const std::map<std::string, std::int64_t>& goldRewards,
                                         const std::vector<std::string>& winners) {
    Log::Info("[Multiplayer] ProcessGameOverRpc rankScores={} emblemPoints={} goldRewards={} winners=[{}]",
              ToString(rankScores), ToString(emblemPoints), ToString(goldRewards), fmt::join(winners, ", "));
    if (_resultApplied) {
        Log::Warning("[Multiplayer] The duel's result has been applied already");
        return;
    }
    PlayFab& playFab = _rules.playFab;
    const std::string playFabId = playFab.PlayFabId();
    const auto change = rankScores.find(playFabId);
    // A result without this player changes nothing and leaves _resultApplied false, so a later one
    // that names them can still be applied.
    if (change == rankScores.end()) {
        Log::Warning("[Multiplayer] The duel's result has no entry for this player");
        return;
    }
    // The flag belongs to this manager and the claim to the network object. The flag is set first,
    // so a refused claim also ends later tries; without a network object the claim is skipped.
    _resultApplied = true;
    if (PhotonNetwork* network = GetScene().Find<PhotonNetwork>(); network && !network->ClaimMatchResult()) {
        Log::Warning("[Multiplayer] This match's result has been applied already");
        return;
    }
    const std::int64_t d = change->second;
    // Unlike the rank score, a missing gold or emblem entry counts as 0.
    const std::int64_t g = goldRewards.contains(playFabId) ? goldRewards.at(playFabId) : 0;
    const std::int64_t e = emblemPoints.contains(playFabId) ? emblemPoints.at(playFabId) : 0;
    const bool winner = Utils::Contains(playFabId, winners);

    GameState& state = _rules.gameState;
    // The rank score stops at zero: 20 with a change of -50 becomes 0, and 100 with +80 becomes
    // 180.
    state.arenaRankScore = std::max<std::int64_t>(0, Utils::Round(state.arenaRankScore + d));
    state.arenaEmblemPoints += e;
    state.duelAttempts -= 1;
    if (g > 0) _rules.AwardGold(g, true, true, true);
    // The save comes before the request below, so it does not wait for the answer.
    _rules.SaveGameState();

    // The error handler captures the rules rather than `this`, because the match's view is
    // destroyed below and the answer may come after that.
    OfflineGameService& rules = _rules;
    // The statistic gets the new total, not the change, held within 32 bits.
    playFab.Call(
        UpdatePlayerStatisticsRequest{
            playFabId, {{Statistics::Duel, static_cast<int>(Saturate<std::int32_t>(state.arenaRankScore))}}},
        [](const EmptyResult&) {},
        TiedTo(rules, [&rules](const PlayFabError& error) { rules.HandleError(error); }));

    if (BattleRewardsController* popup = BattleRewardsController::Find(GetScene())) {
        popup->RankScore(d);
        popup->EmblemPoints(e);
        popup->GoldAmount(g);
        popup->winner = winner;
        popup->Items({});
        popup->Open();
    }
    // This comes last, because the steps above still need the match's objects.
    if (PhotonNetwork* network = GetScene().Find<PhotonNetwork>()) {
        network->Destroy(roomManager->View());
    } else {
        roomManager->Owner().Destroy();
    }
}

// For the log only: a=5 and b=-3 give "[a=5], [b=-3], ", with the separator after the last entry
// too.
std::string DuelRoomManager::ToString(const std::map<std::string, std::int64_t>& map) {
    std::string text;
    for (const auto& [key, value] : map) text += fmt::format("[{}={}], ", key, value);
    return text;
}

}  // namespace quellmor
