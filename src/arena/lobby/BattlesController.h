#pragma once

#include <optional>
#include <vector>

#include "arena/connection/PhotonConnectHandler.h"
#include "arena/connection/PhotonRoomsHandler.h"
#include "arena/lobby/BattleMatchingInfoController.h"
#include "arena/lobby/BattlePreviewItem.h"
#include "arena/lobby/BuyArenaAttemptsController.h"
#include "core/rules/OfflineGameService.h"
#include "presentation/popup/PopupController.h"

namespace quellmor {

class BoosterController;
class GameplaySpeedupController;
class PhotonNetwork;
class PhotonView;

/// The arena lobby: a card for each arena with the player's rank score and attempts left today, which it refills
/// on the first opening of each UTC day. Playing a card searches for a room of the arena and the player's league;
/// once the room is full the stage battle makes way, and the master client gives out the slots by hero power,
/// closes the room and creates the arena. Attempts are spent by a match's result, so leaving costs nothing.
class BattlesController final : public PopupController {
public:
    explicit BattlesController(OfflineGameService& rules)
        : gameConfiguration(rules.gameConfiguration), gameState(rules.gameState), _rules(rules) {}

    /// Its boosters are not clickable during a match.
    Handle<BoosterController> boosterController;
    Handle<BuyArenaAttemptsController> buyArenaAttemptsController;
    const GameConfiguration& gameConfiguration;
    Handle<BattleMatchingInfoController> matchingInfoController;
    GameState& gameState;
    /// In display order.
    std::vector<Handle<BattlePreviewItem>> previewItems;
    Handle<GameplaySpeedupController> speedupController;
    /// Shown from the moment the room is full until the fight starts, so that a match that never starts can be
    /// left.
    Handle<Object> leaveControl;
    /// A match that has ended but whose result has not come in this long, in real seconds, is left as it is: the
    /// stage battle comes back and no attempt is spent.
    double resultWaitLimit = 20;

    /// The card being played, or none.
    const Handle<BattlePreviewItem>& SelectedBattleItem() const { return _selectedBattleItem; }

    /// The daily check and the cards, then the popup opens.
    void Open() override;
    /// Refills both arenas' attempts and clears their rank scores, for the day of `today`.
    void OnGameReset(const std::string& today);
    void UpdateRankScore(BattlePreviewItem& card) const;
    void UpdateAttemptsView(BattlePreviewItem& card) const;
    void PlayGame(BattlePreviewItem& card);
    /// The buy popup's button: one attempt of the card's arena for the duel's price in gems.
    void BuyArenaAttempts(BattlePreviewItem& card);
    int GetLeague(BattleType type) const;

    void OnConnectedToMaster();
    void OnDisconnected(DisconnectCause cause);
    void OnJoinedRoom(const Room& room);
    void OnPlayerEnteredRoom(const Room& room, const RoomPlayer& player);
    void OnPlayerLeftRoom(const Room& room, const RoomPlayer& player);
    void OnLeftRoom();
    void OnEventReceived(std::uint8_t code, const RoomValue& data, int sender);

    /// The card's cancel: ends a search, keeping the stage battle that still runs.
    void CancelMatching();
    /// Leaves a full room before the fight has started, and brings the stage battle back.
    void LeaveMatch();
    /// After a match's results: the stage battle, the boosters and the speed-up come back.
    void BattleCompleted();

    void OnCreate() override;
    /// Takes the way out away once the fight has started, and leaves an ended match whose result never comes.
    void OnUpdate(float deltaTime) override;

private:
    PhotonNetwork* Network() const;
    int& Attempts(BattleType type) const;
    int MaxAttempts(BattleType type) const;
    void SetPlayButtonsInteractable(bool interactable) const;
    void ShowIdle(BattlePreviewItem& card) const;
    void UpdatePlayersCount(const Room& room) const;
    /// Every client, once, when the room is full.
    void RoomFilled(const Room& room);
    /// The master client, once every player of the full room has published their hero.
    void TryStartScene();
    void OnPlayerPropertiesUpdate(int actor);
    void SetBoostersClickable(bool clickable) const;
    void RemoveArena();
    bool AllHeroesReady() const;
    /// The match has its start: its countdown, its fight or its end.
    bool MatchUnderWay() const;

    OfflineGameService& _rules;
    Handle<PhotonConnectHandler> _photonConnectHandler;
    Handle<PhotonRoomsHandler> _photonRoomsHandler;
    Handle<Object> _sceneObject;
    Handle<BattlePreviewItem> _selectedBattleItem;
    /// The master has started this match's arena.
    bool _sceneStarted = false;
    /// This match's arena has been here, so that its going before the fight ends the match.
    bool _arenaSeen = false;
    /// When, in real time, this match was first seen ended without its result.
    std::optional<double> _completedAt;
};

}  // namespace quellmor
