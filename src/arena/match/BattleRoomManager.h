#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "arena/match/BattleTypes.h"
#include "arena/network/PhotonView.h"
#include "platform/engine/Component.h"

namespace quellmor {

class Canvas;
class Label;
class PhotonNetwork;
class PhotonPlayerSpawner;
class PhotonSpawnPoint;
struct GameConfiguration;

/// The mode's game-over test: any number of listeners, each tied to an owner; the last answer counts, and with
/// none the answer is false.
class GameOverTest {
public:
    template <std::derived_from<Tracked> Owner, class Callback>
    ListenerId Add(Owner& owner, Callback callback) {
        if constexpr (std::is_member_function_pointer_v<Callback>) {
            return Add(owner, std::bind_front(callback, &owner));
        } else {
            return _listeners.Add(owner, [callback](bool& answer) { answer = callback(); });
        }
    }
    void Remove(ListenerId id) { _listeners.Remove(id); }
    void Remove(const Tracked& owner) { _listeners.Remove(owner); }

    bool Ask() const {
        bool answer = false;
        _listeners.Raise(answer);
        return answer;
    }

private:
    Event<bool&> _listeners;
};

/// The core of the arena's scene object, which the master client creates once the room is full and which lives on
/// every client for one match. It creates the local hero at its slot, waits until every hero exists on every
/// client, plays the start animation, runs the clock, lets the master client run the mode's rules each fixed step
/// and tells when the match is over. The mode sits on the same object and plugs into its events and hooks.
/// The object needs a `PhotonView`; the manager observes it with its status.
class BattleRoomManager final : public Component, public StreamObserver {
public:
    static constexpr const char* PhotonPlayerResourceName = "PhotonPlayer";
    static constexpr const char* SyncStartMatchTimeRpcName = "SyncStartMatchTimeRpc";
    static constexpr const char* PlayerReadyRpcName = "PlayerReadyRpc";

    explicit BattleRoomManager(const GameConfiguration& configuration) : gameConfiguration(configuration) {}

    const GameConfiguration& gameConfiguration;
    /// The match overlay (clock, start animation); enabled when the start animation begins.
    Handle<Canvas> canvas;
    /// Shows the match clock, "mm:ss".
    Handle<Label> timeView;
    /// Elapsed match time in milliseconds, refreshed once a second of real time.
    std::int64_t matchTime = 0;
    /// Unix milliseconds; 0 until set.
    std::int64_t startMatchTime = 0;
    /// The arena's slots in scene order, one per place of the room; a slot's place here is its index.
    std::vector<Handle<PhotonSpawnPoint>> spawnPoints;
    /// Shown when every hero is ready, hidden and destroyed by `MatchStarted`. Without one the fight starts as
    /// soon as every hero is ready.
    Handle<Object> startMatchAnimation;
    /// When above 0, `MatchStarted` follows the start of the animation after that many seconds of real time;
    /// otherwise whatever plays the animation calls `MatchStarted` when it ends.
    float startMatchAnimationDuration = 0;
    BattleStatus status = BattleStatus::Idle;

    /// Every client, when all heroes are ready, before the start animation.
    Event<> onMatchStart;
    /// Every client, when the start animation has ended.
    Event<> onMatchStarted;
    /// The master client, once per match, when it is over.
    Event<> onMatchComplete;
    /// Every client, when one hero is ready on all of them.
    Event<PhotonPlayerSpawner&> onPlayerReadyEvent;

    GameOverTest IsGameOverEventHandler;
    /// The mode's rules, run on the master client each fixed step while the match is `Ready`.
    Event<> OnMasterFixedUpdate;

    /// Team id to its slots, in slot order; built when the start animation begins.
    const std::map<int, std::vector<Handle<PhotonSpawnPoint>>>& Teams() const { return _teams; }

    /// Tells every client that this hero exists here.
    void PlayerReady(PhotonPlayerSpawner& spawner);
    void PlayerReadyRpc(std::int32_t spawnPointIndex);
    void PlayStartBattleAnimation();
    /// Ends the start animation and starts the fight.
    void MatchStarted();
    void SyncStartMatchTimeRpc(std::int64_t masterStartMatchTime);
    bool IsGameOver() const { return IsGameOverEventHandler.Ask(); }
    /// Hands the master client to the best-connected player of the room, who may be this one.
    static void HandleMasterDisconnect(PhotonNetwork& network);

    bool IsMine() const;
    PhotonView& View() const;

    RoomValue WriteStream() override;
    void ReadStream(const RoomValue& data) override;

    void OnCreate() override;
    void OnFixedUpdate() override;
    void OnDestroy() override;

private:
    /// Where the status stops moving: `Completed` is final, whatever a stale stream says.
    void SetStatus(BattleStatus next);
    Routine MatchClock();
    Routine EndStartAnimation(float seconds);
    void OnPause(bool paused);
    void OnFocus(bool focused);
    void OnQuit();

    Handle<PhotonNetwork> _network;
    std::map<int, std::vector<Handle<PhotonSpawnPoint>>> _teams;
    std::map<int, int> _readyCountMap;
    /// Who reported each slot: a client counts once for a slot.
    std::map<int, std::set<int>> _readyReporters;
    bool _animationStarted = false;
    bool _completeRaised = false;
    bool _matchStarted = false;
};

}  // namespace quellmor
