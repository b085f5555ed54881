/*
 * Carries one match on each client from the creation of the local hero to its completion. Heroes
 * report themselves through PlayerReady, and once each slot has enough reports the start animation
 * plays and MatchStarted releases the heroes and the clock. From then on the master client runs
 * the mode's rules and the game-over test each fixed step. The status links these stages and also
 * travels through WriteStream and ReadStream, while remote calls carry the readiness reports and
 * the owner's start time.
 */
#include "arena/match/BattleRoomManager.h"

#include <climits>
#include <cmath>

#include <fmt/core.h>

#include "arena/heroes/PhotonPlayerSpawner.h"
#include "arena/heroes/PhotonSpawnPoint.h"
#include "arena/network/PhotonNetwork.h"
#include "arena/properties/PhotonUtil.h"
#include "core/time/TimeText.h"
#include "core/util/Collections.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/text/Label.h"

namespace quellmor {
namespace {

// What HandleMasterDisconnect compares players by. The defaults, no frames and the largest ping,
// are the worst values there are.
struct Candidate {
    int actor = 0;
    std::string nickname;
    std::int32_t fps = 0;
    std::int32_t ping = INT_MAX;
};

/// A player whose numbers have not arrived yet is the worst choice rather than a reason to stop.
Candidate CandidateOf(const RoomPlayer& player) {
    Candidate candidate{.actor = player.actor, .nickname = player.nickname};
    try {
        // The frame rate is read first, so if only the ping is missing the candidate keeps its
        // real frame rate and a ping of INT_MAX.
        candidate.fps = PhotonUtil::GetFps(player);
        candidate.ping = PhotonUtil::GetPing(player);
    } catch (const RoomValueError& error) {
        Log::Warning("[Multiplayer] {}", error.what());
    }
    return candidate;
}

// The number comes from another client, and a bare cast would accept values that name no status,
// so the range is checked first.
BattleStatus StatusOf(std::int32_t number) {
    if (number < 0 || number > static_cast<std::int32_t>(BattleStatus::Matched))
        throw RoomValueError(fmt::format("no match status {}", number));
    return static_cast<BattleStatus>(number);
}

}  // namespace

PhotonView& BattleRoomManager::View() const {
    return Owner().Require<PhotonView>();
}

// Ownership of the view decides who sets Preparing and sends the start time; OnFixedUpdate goes by
// the master client instead.
bool BattleRoomManager::IsMine() const {
    return View().IsMine();
}

void BattleRoomManager::SetStatus(BattleStatus next) {
    if (status == BattleStatus::Completed) return;
    status = next;
}

// Needs a joined room that lists the local player with a valid slot, and throws otherwise. The
// remote call handlers are registered before the local hero is created at the end.
void BattleRoomManager::OnCreate() {
    _network = GetScene().Find<PhotonNetwork>();
    PhotonView& view = View();
    view.Observe(*this, *this);
    view.OnRpc(*this, PlayerReadyRpcName, [this](const RoomValue::Array& args, int sender) {
        if (args.size() != 1) throw RoomValueError("PlayerReadyRpc takes one slot");
        const std::int32_t slot = args[0].As<std::int32_t>();
        // An unknown slot must not reach the maps: indexing would add a key, and PlayerReadyRpc
        // compares the number of keys with the number of slots.
        if (slot < 0 || slot >= static_cast<std::int32_t>(spawnPoints.size()))
            throw RoomValueError(fmt::format("no slot {}", slot));
        // Counts distinct actors. With two slots, actor 1 reporting slot 0 twice would otherwise
        // bring its count to 2 before actor 2 had that hero.
        if (!_readyReporters[slot].insert(sender).second) {
            Log::Warning("[Multiplayer] actor {} reported slot {} again", sender, slot);
            return;
        }
        PlayerReadyRpc(slot);
    });
    view.OnRpc(*this, SyncStartMatchTimeRpcName, [this](const RoomValue::Array& args, int sender) {
        if (args.size() != 1) throw RoomValueError("SyncStartMatchTimeRpc takes one time");
        if (sender != View().ownerActor) throw RoomValueError("the start time is the owner's");
        const std::int64_t time = args[0].As<std::int64_t>();
        if (time <= 0) throw RoomValueError("a start time before the epoch");
        SyncStartMatchTimeRpc(time);
    });

    const Engine& engine = GetEngine();
    // Truncated, so a frame of 0.016 s gives 62; a zero delta gives 0 instead of a division by
    // zero.
    const int fps = engine.time.realDelta > 0 ? static_cast<int>(std::trunc(1.0f / engine.time.realDelta)) : 0;
    const RoomClient* client = _network ? _network->client : nullptr;
    Log::Info("[Multiplayer] BattleRoomManager Awake IsMine={}", IsMine());
    Log::Info("[Multiplayer] BattleRoomManager FPS={} Ping={}", fps, client ? client->RoundTripTime() : 0);
    if (IsMine()) SetStatus(BattleStatus::Preparing);

    GetEngine().onPause.Add(*this, &BattleRoomManager::OnPause);
    GetEngine().onFocus.Add(*this, &BattleRoomManager::OnFocus);
    GetEngine().onQuit.Add(*this, &BattleRoomManager::OnQuit);
    if (_network && _network->client) {
        _network->client->onPlayerLeftRoom.Add(*this, [](const RoomPlayer& player) {
            Log::Info("[Multiplayer] BattleRoomManager OnPlayerLeftRoom NickName={}",
                      NicknameInLog(player.nickname));
        });
    }

    if (!_network || !_network->InRoom()) throw std::logic_error("The arena wakes outside a room");
    const RoomPlayer* local = _network->CurrentRoom()->Find(_network->LocalActor());
    if (!local) throw std::logic_error("The room does not list the local player");
    const std::int32_t slot = PhotonUtil::GetSpawnPointIndex(*local);
    if (slot < 0 || slot >= static_cast<std::int32_t>(spawnPoints.size()))
        throw std::out_of_range(fmt::format("The arena has no slot {}", slot));
    // The call ranks the players already at the start of the match, without waiting for anyone to
    // leave; only the current master can hand its role on.
    HandleMasterDisconnect(*_network);
    _network->Instantiate(PhotonPlayerResourceName, spawnPoints[slot]->Owner().WorldPosition());
}

void BattleRoomManager::OnDestroy() {
    onMatchStart.Clear();
    onMatchComplete.Clear();
    onPlayerReadyEvent.Clear();
    onMatchStarted.Clear();
}

void BattleRoomManager::PlayerReady(PhotonPlayerSpawner& spawner) {
    // The target includes this client, so its own report counts toward the total as well.
    View().Rpc(PlayerReadyRpcName, RoomTarget::All, {RoomValue(spawner.spawnPoint->index)});
}

// A slot is ready when it has as many reports as there are slots, which takes one client per slot.
// With two slots, each hero needs 2 reports, so the animation starts after the fourth valid
// report.
void BattleRoomManager::PlayerReadyRpc(std::int32_t spawnPointIndex) {
    const int slots = static_cast<int>(spawnPoints.size());
    const int count = ++_readyCountMap[spawnPointIndex];
    if (count >= slots) {
        if (PhotonPlayerSpawner* spawner = spawnPoints.at(spawnPointIndex)->playerSpawner.Get()) {
            onPlayerReadyEvent.Raise(*spawner);
        } else {
            Log::Warning("[Multiplayer] slot {} is ready everywhere but holds no hero here", spawnPointIndex);
        }
    }
    const auto readySlots =
        std::ranges::count_if(_readyCountMap, [&](const auto& entry) { return entry.second >= slots; });
    // The flag keeps later reports from starting the animation twice. A slot nobody has reported
    // has no entry yet, which the size test catches.
    if (_animationStarted || static_cast<int>(_readyCountMap.size()) < slots || readySlots < slots) return;
    _animationStarted = true;
    SetStatus(BattleStatus::AnimationPlaying);
    PlayStartBattleAnimation();
}

void BattleRoomManager::PlayStartBattleAnimation() {
    // Built before onMatchStart is raised, so its listeners can already read Teams().
    _teams.clear();
    for (const Handle<PhotonSpawnPoint>& slot : spawnPoints) _teams[slot->teamId].push_back(slot);
    onMatchStart.Raise();
    if (canvas) canvas->SetEnabled(true);
    if (!startMatchAnimation) {
        MatchStarted();
        return;
    }
    startMatchAnimation->SetActive(true);
    if (startMatchAnimationDuration > 0) StartRoutine(EndStartAnimation(startMatchAnimationDuration));
}

Routine BattleRoomManager::EndStartAnimation(float seconds) {
    co_await RealSeconds(seconds);
    MatchStarted();
}

void BattleRoomManager::MatchStarted() {
    // Both the timer and whatever plays the animation may call this; a second call must not start
    // the heroes and another clock again.
    if (_matchStarted) return;
    _matchStarted = true;
    if (startMatchAnimation) {
        startMatchAnimation->SetActive(false);
        startMatchAnimation->Destroy();
    }
    for (const Handle<PhotonSpawnPoint>& slot : spawnPoints) {
        // Readiness is only a count of reports, and PlayerReadyRpc merely warns about a missing
        // hero. Here an empty slot throws, before the clock starts and the status becomes Ready.
        if (!slot->playerSpawner) throw std::logic_error(fmt::format("Slot {} holds no hero", slot->index));
        slot->playerSpawner->StartMatch();
    }
    StartRoutine(MatchClock());
    // Set before onMatchStarted is raised, so listeners see Ready; it also opens OnFixedUpdate to
    // the mode's rules.
    SetStatus(BattleStatus::Ready);
    onMatchStarted.Raise();
}

void BattleRoomManager::SyncStartMatchTimeRpc(std::int64_t masterStartMatchTime) {
    Log::Info("[Multiplayer] SyncStartMatchTimeRpc masterStartMatchTime={}", masterStartMatchTime);
    // A clock that is already running picks the new start up at its next tick.
    startMatchTime = masterStartMatchTime;
}

Routine BattleRoomManager::MatchClock() {
    // Keeps the owner's time if it arrived before this clock began. Otherwise local time stands in
    // until the owner's arrives.
    if (startMatchTime <= 0) startMatchTime = Now();
    matchTime = 0;
    if (IsMine()) View().Rpc(SyncStartMatchTimeRpcName, RoomTarget::Others, {RoomValue(startMatchTime)});
    while (true) {
        // Measured from the start each time, so late ticks do not add up to drift. If the local
        // clock runs behind the owner's, say 9400 against a start of 10000, matchTime is -600
        // while the view shows zero.
        matchTime = Now() - startMatchTime;
        if (timeView) timeView->SetText(Utils::FormatTime(std::max<std::int64_t>(matchTime, 0), "mm:ss"));
        co_await RealSeconds(1);
    }
}

void BattleRoomManager::OnFixedUpdate() {
    if (!_network || !_network->IsMasterClient() || status != BattleStatus::Ready) return;
    // The rules run before the test, so the game-over answer already reflects this step.
    OnMasterFixedUpdate.Raise();
    if (!IsGameOver()) return;
    SetStatus(BattleStatus::Completed);
    // Keeps the event to once per match independently of the status, which is a public field.
    if (_completeRaised) return;
    _completeRaised = true;
    onMatchComplete.Raise();
}

RoomValue BattleRoomManager::WriteStream() {
    return static_cast<std::int32_t>(status);
}

void BattleRoomManager::ReadStream(const RoomValue& data) {
    // A number outside the range throws before the status is touched.
    SetStatus(StatusOf(data.As<std::int32_t>()));
}

// Any client may call this and will log the ranking, but only the current master changes anything.
// Inactive players are left out, as they could not run the match.
void BattleRoomManager::HandleMasterDisconnect(PhotonNetwork& network) {
    const Room* room = network.CurrentRoom();
    if (!room) return;
    Log::Info("[Multiplayer] Master disconnected! LeftPlayers={}", room->PlayerCount());
    std::vector<Candidate> players;
    for (const RoomPlayer& player : room->players) {
        if (player.active) players.push_back(CandidateOf(player));
    }
    Utils::Sort(players, [](const Candidate& a, const Candidate& b) { return a.fps > b.fps && a.ping < b.ping; });
    std::string sorted;
    for (const Candidate& player : players)
        sorted += fmt::format("[{}, fps={} ping={}]", NicknameInLog(player.nickname), player.fps, player.ping);
    Log::Info("[Multiplayer] Players sorted: {}", sorted);
    // With no active player there is no front element to read.
    if (players.empty()) return;
    Log::Info("[Multiplayer] Transfer Master to {}", NicknameInLog(players.front().nickname));
    // The transfer line above is logged even when no transfer follows, because this client is not
    // the master or is itself the choice.
    if (network.IsMasterClient() && players.front().actor != network.LocalActor())
        network.client->SetMasterClient(players.front().actor);
}

void BattleRoomManager::OnPause(bool paused) {
    Log::Info("[Multiplayer] OnApplicationPause pauseStatus={} IsMine={}", paused, IsMine());
    // Acts on the way into the pause only; resuming does not take the role back.
    if (paused && _network && _network->IsMasterClient()) HandleMasterDisconnect(*_network);
}

void BattleRoomManager::OnFocus(bool focused) {
    Log::Info("[Multiplayer] OnApplicationFocus hasFocus={} IsMine={}", focused, IsMine());
    if (!focused && _network && _network->IsMasterClient()) HandleMasterDisconnect(*_network);
}

void BattleRoomManager::OnQuit() {
    Log::Info("[Multiplayer] OnApplicationQuit");
    // Needs no master test of its own, since HandleMasterDisconnect makes one before it transfers.
    if (_network) HandleMasterDisconnect(*_network);
}

}  // namespace quellmor
