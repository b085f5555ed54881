/*
 * Runs the arena lobby as a chain of network callbacks hung on one selected card. PlayGame picks
 * the card and connects; the connection publishes the hero and asks for a room; joins and arrivals
 * are counted until the room is full, and then the master creates the arena. `_selectedBattleItem`
 * is the shared gate: callbacks that find it empty do nothing, so late network answers to an ended
 * search are dropped. The matching panel keeps its own handle to the same card and moves its
 * status, which tells a search from a match here. Cancel, failure and completion all end by
 * emptying the handle and giving the play buttons back.
 */
#include "arena/lobby/BattlesController.h"

#include <algorithm>
#include <cmath>

#include "arena/connection/PhotonEvents.h"
#include "arena/match/BattleRoomManager.h"
#include "arena/network/PhotonNetwork.h"
#include "arena/properties/PhotonUtil.h"
#include "core/time/TimeText.h"
#include "economy/boosters/BoosterController.h"
#include "economy/speedup/GameplaySpeedupController.h"
#include "platform/accounts/PlayFab.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "presentation/gates/RequireStageController.h"

namespace quellmor {
namespace {

// At or above the limit counts as full: with a limit of 2, one player gives false and two give
// true.
bool Full(const Room& room) {
    return room.PlayerCount() >= room.maxPlayers;
}

/// A player's table is whole once its last key has come: then every client can build the hero.
bool Published(const RoomPlayer& player) {
    // Both keys are needed; a player with only one of them keeps the master waiting until a later
    // property update brings the other.
    return player.properties.contains(PhotonUtil::BrKey) &&
           player.properties.contains(PhotonUtil::EffectTriggersKey);
}

}  // namespace

// Connects the events that drive everything else. The connect handler must already be on the
// owner, while the rooms handler is added here, so both must be set before any card can be played.
void BattlesController::OnCreate() {
    PopupController::OnCreate();
    _photonConnectHandler = Owner().Require<PhotonConnectHandler>();
    _photonConnectHandler->onConnectedToMaster.Add(*this, &BattlesController::OnConnectedToMaster);
    _photonConnectHandler->onDisconnected.Add(*this, &BattlesController::OnDisconnected);
    _photonRoomsHandler = Owner().Add<PhotonRoomsHandler>();
    _photonRoomsHandler->onJoinedRoom.Add(*this, &BattlesController::OnJoinedRoom);
    _photonRoomsHandler->onLeftRoom.Add(*this, &BattlesController::OnLeftRoom);
    _photonRoomsHandler->onPlayerLeftRoom.Add(*this, &BattlesController::OnPlayerLeftRoom);
    _photonRoomsHandler->onPlayerEnteredRoom.Add(*this, &BattlesController::OnPlayerEnteredRoom);
    for (const Handle<BattlePreviewItem>& card : previewItems) {
        // The card is captured as a handle and tested at the click, because it may be gone by
        // then.
        card->playButton->onClick.Add(*this, [this, card] {
            if (card) PlayGame(*card);
        });
    }
    if (PhotonNetwork* network = Network()) network->onEvent.Add(*this, &BattlesController::OnEventReceived);
}

PhotonNetwork* BattlesController::Network() const {
    return GetScene().Find<PhotonNetwork>();
}

void BattlesController::Open() {
    const std::string today = Utils::DayString(Now());
    // The refill comes before the cards are redrawn, so they show today's attempts and cleared
    // scores instead of yesterday's.
    if (gameState.duelAttemptsResetDate != today) OnGameReset(today);
    for (const Handle<BattlePreviewItem>& card : previewItems) {
        UpdateRankScore(*card);
        UpdateAttemptsView(*card);
    }
    PopupController::Open();
}

// Not saved here: the values go with the state's next save.
void BattlesController::OnGameReset(const std::string& today) {
    // The date is stored with the refill, so opening the popup again on the same day leaves spent
    // attempts spent. The counts are overwritten, not added to: 1 left of 5 becomes 5.
    gameState.duelAttemptsResetDate = today;
    gameState.duelAttempts = gameConfiguration.duelConfiguration.maxAttempts;
    gameState.controlPointsAttempts = gameConfiguration.controlPointConfiguration.maxAttempts;
    gameState.arenaRankScore = 0;
    gameState.controlPointsRankScore = 0;
}

// Returns a reference into the game state, so a caller's change is a change of the state itself. A
// type other than DuelScene uses the control points count.
int& BattlesController::Attempts(BattleType type) const {
    return type == BattleType::DuelScene ? gameState.duelAttempts : gameState.controlPointsAttempts;
}

int BattlesController::MaxAttempts(BattleType type) const {
    return type == BattleType::DuelScene ? gameConfiguration.duelConfiguration.maxAttempts
                                         : gameConfiguration.controlPointConfiguration.maxAttempts;
}

void BattlesController::UpdateRankScore(BattlePreviewItem& card) const {
    const std::int64_t score =
        card.definition.type == BattleType::DuelScene ? gameState.arenaRankScore : gameState.controlPointsRankScore;
    if (card.rankScoreView) card.rankScoreView->SetText(FormatText("{0}", {score}));
}

void BattlesController::UpdateAttemptsView(BattlePreviewItem& card) const {
    const BattleType type = card.definition.type;
    if (card.attemptPointsView)
        card.attemptPointsView->SetArgs(
            {FormatText("{0}", {Attempts(type)}), FormatText("{0}", {MaxAttempts(type)})});
}

// If the gems can't be taken, nothing changes and the popup stays open. Otherwise the attempt is
// added before the save, so the payment and what it bought are stored together; a card at 0 goes
// to 1.
void BattlesController::BuyArenaAttempts(BattlePreviewItem& card) {
    if (!_rules.TryConsumeGems(gameConfiguration.duelConfiguration.duelAttemptPrice, true)) return;
    int& attempts = Attempts(card.definition.type);
    attempts += 1;
    if (buyArenaAttemptsController) buyArenaAttemptsController->Close();
    _rules.SaveGameState();
    UpdateAttemptsView(card);
}

int BattlesController::GetLeague(BattleType type) const {
    const float step = type == BattleType::DuelScene
                           ? gameConfiguration.duelConfiguration.leagueMatchingStep
                           : gameConfiguration.controlPointConfiguration.leagueMatchingStep;
    const float score = type == BattleType::DuelScene ? static_cast<float>(gameState.arenaRankScore)
                                                      : static_cast<float>(gameState.controlPointsRankScore);
    // Leagues are steps of score, rounded down: with a step of 100, scores 0 to 99 give league 0
    // and 250 gives 2. The result goes into the room request, so it decides which players can
    // meet.
    return static_cast<int>(std::floor(score / step));
}

void BattlesController::SetPlayButtonsInteractable(bool interactable) const {
    for (const Handle<BattlePreviewItem>& card : previewItems) {
        if (card->playButton) card->playButton->SetInteractable(interactable);
    }
}

void BattlesController::ShowIdle(BattlePreviewItem& card) const {
    if (card.cancelButton) card.cancelButton->Owner().SetActive(false);
    if (card.playButton) card.playButton->Owner().SetActive(true);
}

// The checks run from the stage gate to the attempts to a search already running, and each refusal
// leaves the lobby as it was. The attempt count is only read here.
void BattlesController::PlayGame(BattlePreviewItem& card) {
    if (card.requireStageAdapter && !card.requireStageAdapter->IsValid()) {
        RequireStageController::Instance(*this).PublishStageRequired(card.requireStageAdapter->requireStage);
        return;
    }
    if (Attempts(card.definition.type) <= 0) {
        if (buyArenaAttemptsController) buyArenaAttemptsController->Open(card);
        return;
    }
    if (_selectedBattleItem) return;

    SetPlayButtonsInteractable(false);
    // The card must be selected before Connect, since OnConnectedToMaster ignores a connection
    // without one. Clearing `_sceneStarted` here lets this client start an arena again after an
    // earlier match.
    _selectedBattleItem = card;
    _sceneStarted = false;
    if (card.playButton) card.playButton->Owner().SetActive(false);
    if (card.cancelButton) card.cancelButton->Owner().SetActive(true);
    matchingInfoController->selectedBattleItem = card;
    // The panel's card has to be set first: StartMatching uses it at once and sets its status to
    // Matching, which RoomFilled later requires.
    matchingInfoController->StartMatching();
    _photonConnectHandler->Connect(gameState);
}

void BattlesController::OnConnectedToMaster() {
    if (!_selectedBattleItem) return;
    Log::Info("[Multiplayer] OnConnectedToMaster");
    // The hero is published before the room is requested, because the arena is created only when
    // each player in the room has a whole table.
    if (PhotonNetwork* network = Network())
        PhotonUtil::PublishLocalPlayer(*network, _rules, _rules.playFab.PlayFabId());
    _photonRoomsHandler->CreateRoom(_selectedBattleItem->definition,
                                    GetLeague(_selectedBattleItem->definition.type));
}

// A lost connection ends whatever it was part of, as a cancel would; the client's own disconnection follows a
// cancel or a completion, and may arrive after the next search has begun.
void BattlesController::OnDisconnected(DisconnectCause cause) {
    if (cause == DisconnectCause::DisconnectByClient || !_selectedBattleItem) return;
    Log::Warning("[Multiplayer] Disconnected cause={}", static_cast<int>(cause));
    // The status picks the way back. A search left the stage battle running, so only the search
    // and its panel are closed; a matched card has lost its stage, which LeaveMatch brings back.
    if (_selectedBattleItem->status == BattleStatus::Matching) {
        CancelMatching();
        // The panel still holds its own handle to the card, with the status Matching, so this
        // works although the selection here has just been emptied.
        matchingInfoController->CancelMatching();
    } else {
        LeaveMatch();
    }
}

void BattlesController::UpdatePlayersCount(const Room& room) const {
    matchingInfoController->UpdatePlayersCount(room.PlayerCount());
}

void BattlesController::OnJoinedRoom(const Room& room) {
    if (!_selectedBattleItem) return;
    // The hero's table reaches the others just after the join, and the master waits for it.
    if (PhotonNetwork* network = Network(); network && network->client) {
        // Removed before it is added, so that a second match on the same client object does not
        // leave the handler registered twice.
        network->client->onPlayerPropertiesUpdate.Remove(*this);
        network->client->onPlayerPropertiesUpdate.Add(*this, &BattlesController::OnPlayerPropertiesUpdate);
    }
    UpdatePlayersCount(room);
    // The player who takes the last place learns of the full room here; those already inside learn
    // of it in OnPlayerEnteredRoom.
    if (Full(room)) RoomFilled(room);
}

void BattlesController::OnPlayerEnteredRoom(const Room& room, const RoomPlayer&) {
    if (!_selectedBattleItem) return;
    UpdatePlayersCount(room);
    if (Full(room)) RoomFilled(room);
}

void BattlesController::OnPlayerLeftRoom(const Room& room, const RoomPlayer&) {
    if (!_selectedBattleItem) return;
    if (_selectedBattleItem->status == BattleStatus::Matching) UpdatePlayersCount(room);
    // A room that someone leaves before its match has a start can never play it. Once the start is set, the
    // countdown runs on every game, and the one left takes the room over; the way out goes only as the fight
    // begins, so the match itself is asked.
    else if (leaveControl && leaveControl->Active() && !MatchUnderWay())
        LeaveMatch();
}

// False while the scene has no match manager, so someone leaving between the full room and the
// arena's creation ends the match for those who remain.
bool BattlesController::MatchUnderWay() const {
    const BattleRoomManager* match = GetScene().Find<BattleRoomManager>();
    return match && (match->status == BattleStatus::AnimationPlaying || match->status == BattleStatus::Ready ||
                     match->status == BattleStatus::Completed);
}

void BattlesController::RoomFilled(const Room&) {
    // Matched() below changes the status, so a second report of a full room stops here and the
    // stage is torn down only once.
    if (_selectedBattleItem->status != BattleStatus::Matching) return;
    // Without its closing fade, which would play over the arena.
    Close();
    Disable();
    if (speedupController) speedupController->Suspend();
    matchingInfoController->Matched();
    if (leaveControl) leaveControl->SetActive(true);
    // The tables may all have come before the room filled, and then no further update would start
    // the arena. If some are still missing, OnPlayerPropertiesUpdate tries again.
    TryStartScene();
}

void BattlesController::OnPlayerPropertiesUpdate(int) {
    if (_selectedBattleItem && _selectedBattleItem->status == BattleStatus::Matched) TryStartScene();
}

void BattlesController::TryStartScene() {
    PhotonNetwork* network = Network();
    // Runs on each client and may be called many times; all but the master return here, and so
    // does the master once it has started the arena.
    if (_sceneStarted || !network || !network->client || !network->IsMasterClient()) return;
    const Room* room = network->CurrentRoom();
    // The master closes the room as it makes the arena, so a master handed a closed room makes no second one.
    if (!room || !room->open || !Full(*room) || !std::ranges::all_of(room->players, Published)) return;
    // Set before the calls below, so a property update that arrives while the slots are given out
    // can't start a second arena.
    _sceneStarted = true;

    std::vector<const RoomPlayer*> players;
    // The pointers refer to the room's own player list, so sorting them leaves the room's order
    // alone.
    for (const RoomPlayer& player : room->players) players.push_back(&player);
    // The strongest takes slot 0. Equal powers keep the room's order, so every run gives the same slots.
    std::ranges::stable_sort(players, [](const RoomPlayer* a, const RoomPlayer* b) {
        // Powers 900, 1200 and 900 in room order give slot 0 to the second player, slot 1 to the
        // first and slot 2 to the third.
        return PhotonUtil::GetBr(*a) > PhotonUtil::GetBr(*b);
    });
    RoomClient& client = *network->client;
    for (std::size_t slot = 0; slot < players.size(); ++slot)
        PhotonUtil::SetSpawnPointIndex(client, players[slot]->actor, static_cast<std::int32_t>(slot));
    client.CloseRoom();
    network->RaiseEvent(PhotonEvents::StartScene, RoomValue::Array{}, RoomTarget::All);
    // The slots are given out before the arena is created. The object is kept only on the client
    // that made it, which is how RemoveArena knows whether there is anything to remove.
    _sceneObject = network->Instantiate(_selectedBattleItem->sceneTemplate, {}, true).Owner();
}

void BattlesController::OnEventReceived(std::uint8_t code, const RoomValue&, int) {
    if (code != PhotonEvents::StartScene) return;
    Log::Info("[Multiplayer] OnEventReceived StartScene");
    // Boosters stay locked until CancelMatching or BattleCompleted unlocks them.
    SetBoostersClickable(false);
}

void BattlesController::SetBoostersClickable(bool clickable) const {
    if (boosterController) boosterController->intractable = clickable;
}

// The copies of the arena that other clients created go with the room; the one made here is removed here.
void BattlesController::RemoveArena() {
    PhotonNetwork* network = Network();
    // Both cancelling and the left-room callback come here; the handle is emptied at the end, so
    // the second call finds nothing to do.
    if (!_sceneObject) return;
    if (PhotonView* view = _sceneObject->Get<PhotonView>(); view && network) {
        // A networked arena is destroyed through the network; the plain Destroy serves when there
        // is no view or no network object.
        network->Destroy(*view);
    } else {
        _sceneObject->Destroy();
    }
    _sceneObject = {};
}

void BattlesController::CancelMatching() {
    if (_selectedBattleItem) {
        // The arena is removed before LeaveRoom, while the client still belongs to the room in
        // which it was created.
        RemoveArena();
        ShowIdle(*_selectedBattleItem);
        SetPlayButtonsInteractable(true);
        _selectedBattleItem = {};
    }
    // Runs even with no card selected, so the room and connection are let go in any case. The
    // disconnection comes back as DisconnectByClient, which OnDisconnected ignores.
    _photonRoomsHandler->LeaveRoom();
    _photonConnectHandler->Disconnect();
    SetBoostersClickable(true);
}

void BattlesController::LeaveMatch() {
    // The order matters little for the card, which is idle again after the first call, but the
    // arena must be gone and the room left before the second call brings the stage back.
    CancelMatching();
    BattleCompleted();
}

void BattlesController::BattleCompleted() {
    SetBoostersClickable(true);
    _photonConnectHandler->Disconnect();
    // The panel reads the card's status to decide whether the stage must be restored, then sets it
    // to Idle, so nothing here may reset the status earlier.
    matchingInfoController->BattleCompleted();
    if (_selectedBattleItem) ShowIdle(*_selectedBattleItem);
    SetPlayButtonsInteractable(true);
    _selectedBattleItem = {};
    // Both marks belong to one match; left over, they could make the next one look abandoned or
    // overdue.
    _arenaSeen = false;
    _completedAt.reset();
    if (leaveControl) leaveControl->SetActive(false);
    if (speedupController) speedupController->TryEnableGameplaySpeedup();
}

void BattlesController::OnUpdate(float) {
    // A search has no arena yet, and looking for one would walk the whole scene in every frame of it.
    if (!_selectedBattleItem || _selectedBattleItem->status == BattleStatus::Matching) return;
    const BattleRoomManager* match = GetScene().Find<BattleRoomManager>();
    if (match && match->status == BattleStatus::Completed) {
        const double now = GetEngine().time.real;
        // Only the first frame that sees the match ended sets the time. Ended at 100.0 with a
        // limit of 20, the match is left in the first frame at or after 120.0, unless
        // BattleCompleted has emptied the selection before that.
        if (!_completedAt) _completedAt = now;
        if (now - *_completedAt >= resultWaitLimit) {
            Log::Warning("[Multiplayer] The match ended {} s ago and its result never came: leaving it",
                         resultWaitLimit);
            LeaveMatch();
            return;
        }
    }
    // Once the way out is hidden, the checks below stop, so an arena that disappears after the
    // fight has begun does not end the match here.
    if (!leaveControl || !leaveControl->Active()) return;
    if (match && (match->status == BattleStatus::Ready || match->status == BattleStatus::Completed)) {
        leaveControl->SetActive(false);
    } else if (match) {
        // Remembered so that a missing arena can be read correctly: before it was seen it is still
        // on its way, afterwards it has been taken down.
        _arenaSeen = true;
    } else if (_arenaSeen) {
        // Taken down by the player who made it, before the fight.
        LeaveMatch();
    }
}

void BattlesController::OnLeftRoom() {
    RemoveArena();
}

}  // namespace quellmor
