/*
 * Runs the control-point match: heroes inside the crystal's area share an income, kills pay a
 * fixed sum, and the scores become rewards at the end. The master's fixed step sends income as an
 * RPC, and receivers add it to their maps of points, keyed by view id and by team. Kills reach
 * `OnKillResult`, which adds points the same way and starts the victim's respawn countdown. Each
 * gain also passes through a queue per hero, which paces the score display. `OnMatchStart` must
 * fill the maps before points arrive, and `GameOverRpc` applies the result once, then removes the
 * match object.
 */
#include "arena/controlpoint/CrystalTowerManager.h"

#include <cmath>

#include <fmt/ranges.h>

#include "arena/controlpoint/CrystalArea.h"
#include "arena/heroes/PhotonKillInterceptor.h"
#include "arena/heroes/PhotonPlayerSpawner.h"
#include "arena/heroes/PhotonSpawnPoint.h"
#include "arena/match/BattleRoomManager.h"
#include "arena/network/PhotonNetwork.h"
#include "arena/properties/PhotonUtil.h"
#include "arena/results/BattleRewardsController.h"
#include "arena/scenes/HeroBadge.h"
#include "arena/scenes/Payload.h"
#include "battle/actions/AttackActionRunner.h"
#include "battle/actions/AutoMoveAction.h"
#include "core/rules/OfflineGameService.h"
#include "core/util/Collections.h"
#include "core/util/RandomChoice.h"
#include "core/util/Rounding.h"
#include "online/ranking/Statistics.h"
#include "platform/accounts/PlayFab.h"
#include "platform/base/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/text/Label.h"
#include "presentation/motion/ScaleMotions.h"
#include "presentation/tween/Shortcuts.h"

namespace quellmor {

void PlayerRespawnView::OnCreate() {
    if (scaleDownComponent) scaleDownComponent->onComplete.Add(*this, &PlayerRespawnView::Closed);
}

// Cancels a closing that is still running: the motion is switched off and the scale it had shrunk
// is put back, so the countdown appears at full size.
void PlayerRespawnView::Show(float fill) {
    _closing = false;
    if (scaleDownComponent) scaleDownComponent->SetEnabled(false);
    canvas->scale = {1, 1};
    canvas->SetActive(true);
    fillImage->fillAmount = fill;
}

void PlayerRespawnView::Hide() {
    // Without the motion, or with the canvas not active, there is nothing to animate, so the
    // canvas goes off at once. Otherwise `Closed` switches it off when the motion completes.
    if (!scaleDownComponent || !canvas->ActiveInScene()) {
        canvas->SetActive(false);
        return;
    }
    _closing = true;
    scaleDownComponent->SetEnabled(true);
}

// A view shown again while it closed stays, at its full size.
void PlayerRespawnView::Closed() {
    if (_closing) {
        canvas->SetActive(false);
    } else {
        canvas->scale = {1, 1};
    }
}

std::int32_t CrystalTowerManager::IncomeShare(float incomePerSecond, int heroes) {
    if (heroes <= 0) return 0;
    // Each share is rounded by itself, halves to the even number in the default rounding mode, so
    // the shares need not add up to the income. An income of 10 gives three heroes 3 each, 9 in
    // all; 5 gives two heroes 2 each, since 2.5 becomes 2.
    return static_cast<std::int32_t>(std::nearbyint(incomePerSecond / static_cast<float>(heroes)));
}

CrystalTowerManager::GameOver CrystalTowerManager::Rank(std::vector<ScoreEntry> entries) {
    Utils::Sort(entries,
                [](const ScoreEntry& a, const ScoreEntry& b) { return a.personalScore > b.personalScore; });
    GameOver result;
    if (entries.empty()) return result;
    // The team of the best personal score wins, and all its entries become winners whatever their
    // own place. Scores of 30 for team 1, 20 for team 0 and 10 for team 1 give places 0, 1 and 2,
    // with the first and third as winners.
    const std::int32_t winningTeam = entries.front().teamId;
    for (std::size_t place = 0; place < entries.size(); ++place) {
        const ScoreEntry& entry = entries[place];
        result.placeMap[entry.playFabId] = static_cast<std::int32_t>(place);
        result.personalScores[entry.playFabId] = entry.personalScore;
        result.teamScores[entry.playFabId] = entry.teamScore;
        if (entry.teamId == winningTeam) result.winners.push_back(entry.playFabId);
    }
    return result;
}

CrystalTowerManager::Rewards CrystalTowerManager::RewardsOf(const ControlPointArenaConfiguration& configuration,
                                                            bool winner, std::int32_t personalScore,
                                                            std::int32_t teamScore) {
    const auto personal = static_cast<float>(personalScore);
    const auto team = static_cast<float>(teamScore);
    const auto& c = configuration;
    // Experience and gold follow the hero's own score, arena coins the team's. With an
    // `expWinnerMultiplier` of 1.5, a winner's personal score of 120 gives 180 experience.
    return {.experience = Utils::RoundToLong((winner ? c.expWinnerMultiplier : c.expDefaultMultiplier) * personal),
            .arenaCoins =
                Utils::RoundToLong((winner ? c.arenaCoinsWinnerMultiplier : c.arenaCoinsDefaultMultiplier) * team),
            .gold = Utils::RoundToLong((winner ? c.goldWinnerMultiplier : c.goldDefaultMultiplier) * personal)};
}

void CrystalTowerManager::OnCreate() {
    BattleRoomManager& core = *battleRoomManager;
    core.onPlayerReadyEvent.Add(*this, &CrystalTowerManager::OnPlayerReady);
    core.onMatchStart.Add(*this, &CrystalTowerManager::OnMatchStart);
    core.onMatchStarted.Add(*this, &CrystalTowerManager::OnMatchStarted);
    core.onMatchComplete.Add(*this, &CrystalTowerManager::OnMatchComplete);
    core.IsGameOverEventHandler.Add(*this, &CrystalTowerManager::IsGameOver);
    core.OnMasterFixedUpdate.Add(*this, &CrystalTowerManager::OnMasterFixedUpdate);
    crystalAreaCollisionHandler->onCollisionEnter.Add(*this, &CrystalTowerManager::OnCrystalAreaEnter);
    crystalAreaCollisionHandler->onCollisionExit.Add(*this, &CrystalTowerManager::OnCrystalAreaExit);
    // Points and results count only when the master client sent them; the same RPC from another
    // player changes nothing here.
    photonView->OnRpc(*this, AddCrystalPointsRpcName, [this](const RoomValue::Array& args, int sender) {
        if (FromMasterClient(GetScene().Find<PhotonNetwork>(), AddCrystalPointsRpcName, sender))
            ReceivePoints(args);
    });
    photonView->OnRpc(*this, GameOverRpcName, [this](const RoomValue::Array& args, int sender) {
        if (FromMasterClient(GetScene().Find<PhotonNetwork>(), GameOverRpcName, sender)) ReceiveGameOver(args);
    });
}

void CrystalTowerManager::OnDestroy() {
    StopAllRoutines();
    // The listeners are registered in `OnMatchStarted`, so a match destroyed before that has none
    // to remove.
    if (_touchDetectComponent) {
        _touchDetectComponent->RemoveLayerRaycastHitListener(_enemyRaycastHitListener);
        _touchDetectComponent->RemoveLayerRaycastHitListener(_layerRaycastHitListener);
    }
}

void CrystalTowerManager::OnPlayerReady(PhotonPlayerSpawner& spawner) {
    spawner.killInterceptor->onPlayerKilled.Add(*this, &CrystalTowerManager::OnKillResult);
    if (!spawner.IsOwn()) return;
    _localPlayerSpawner = spawner;
    spawner.onAutoPlayValueChanged.Add(*this, &CrystalTowerManager::OnLocalPlayerAutoPlayChanged);
}

void CrystalTowerManager::OnLocalPlayerAutoPlayChanged(bool isOn) {
    if (!isOn || !_localPlayerSpawner || !_localPlayerSpawner->IsAlive()) return;
    _localPlayerSpawner->playerAI->OnEnemySpawned(_localPlayerSpawner->GetEnemies(), true);
}

void CrystalTowerManager::AddCrystalCollider(PhotonPlayerSpawner& spawner) {
    Object& marker = spawner.playerAI->Owner().Spawn(characterColliderTemplate);
    // The marker's address is the key under which `CrystalArea` later reports it. The marker is
    // spawned under the fighter's object, and `RespawnCountdown` adds another after each respawn.
    _colliderInstanceIdPlayerMap[&marker] = spawner;
}

void CrystalTowerManager::AddEnemyCollider(PhotonPlayerSpawner& spawner) {
    // The body's tap area sits on the fighter itself.
    _enemyColliders[&spawner.playerAI->Owner()] = spawner;
}

void CrystalTowerManager::OnMatchStart() {
    // The first income falls due a full interval after the start.
    _collectStartTime = Now();
    // Without a local hero nobody can be told apart as an enemy, so no tap targets are registered
    // below.
    const PhotonSpawnPoint* localSlot = _localPlayerSpawner ? _localPlayerSpawner->spawnPoint.Get() : nullptr;
    for (const Handle<PhotonSpawnPoint>& slot : battleRoomManager->spawnPoints) {
        PhotonPlayerSpawner& spawner = *slot->playerSpawner;
        AddCrystalCollider(spawner);
        _viewIdPlayerMap[spawner.ViewId()] = spawner;
        _personalPointsMap[spawner.ViewId()] = 0;
        _teamPointsMap[slot->teamId] = 0;
        if (localSlot && slot->teamId != localSlot->teamId) AddEnemyCollider(spawner);
        if (slot->index >= 0 && slot->index < static_cast<std::int32_t>(playerCrystalDataList.size())) {
            const PlayerCrystalData& entry = playerCrystalDataList[slot->index];
            // A name that cannot be read costs only the label; the score view below is still reset
            // and the loop goes on to the next place.
            try {
                // The same word for an unnamed hero as over its head.
                const std::string& nickname = spawner.OwnerPlayer().nickname;
                entry.nickNameView->SetPlainText(
                    nickname.empty()
                        ? _rules.localization.GetLocalized(spawner.IsOwn() ? "ArenaMatch.You" : "ArenaMatch.Rival")
                        : nickname);
            } catch (const std::exception& error) {
                Log::Warning("[Multiplayer] No name for place {}: {}", slot->index, error.what());
            }
            entry.scoreView->SetText("0");
        }
    }
    for (const Handle<Label>& view : teamScoreViews) {
        if (view) view->SetText("0");
    }
}

void CrystalTowerManager::OnMatchStarted() {
    _touchDetectComponent = GetScene().Find<TouchDetectComponent>();
    if (_touchDetectComponent) {
        // A mask has one bit per layer: layer 0 gives 1, and layer 3 would give 8. Each listener
        // is kept in a member because `OnDestroy` needs the same pointer to remove it.
        _enemyRaycastHitListener = std::make_shared<LayerRaycastHitListener>(LayerRaycastHitListener{
            .layerMask = LayerMask{1} << 0,
            .Listener = TiedTo(*this, [this](const RaycastHit& hit) { OnEnemySelected(hit); }),
            .interruptOnSuccess = true});
        _layerRaycastHitListener = std::make_shared<LayerRaycastHitListener>(LayerRaycastHitListener{
            .layerMask = LayerMask{1} << movementCollider->layer,
            .Listener = TiedTo(*this, [this](const RaycastHit& hit) { OnTouchDetected(hit); }),
            .interruptOnSuccess = false});
        _touchDetectComponent->AddLayerRaycastHitListener(_enemyRaycastHitListener);
        _touchDetectComponent->AddLayerRaycastHitListener(_layerRaycastHitListener);
    }
    if (_localPlayerSpawner) _localPlayerSpawner->AutoPlay(true);
}

void CrystalTowerManager::OnTouchDetected(const RaycastHit& hit) {
    // The mask lets through whatever shares the layer, so the hit must also belong to the movement
    // collider's own object.
    if (!hit.collider || &hit.collider->Owner() != &movementCollider->Owner()) return;
    if (!_localPlayerSpawner || !_localPlayerSpawner->IsAlive()) return;
    PlayerAI& hero = *_localPlayerSpawner->playerAI;
    AttackActionRunner& runner = *hero.actionRunner;
    if (runner.activeAction) runner.activeAction->Interrupt();
    AutoMoveAction& move = *_localPlayerSpawner->autoMoveAction;
    move.SetTarget(hit.point);
    runner.activeAction = move;
}

std::vector<Handle<BaseCharacter>> CrystalTowerManager::LivingEnemies() const {
    std::vector<Handle<BaseCharacter>> enemies;
    for (const auto& [collider, spawner] : _enemyColliders) {
        if (spawner && spawner->IsAlive()) enemies.emplace_back(*spawner->playerAI);
    }
    return enemies;
}

void CrystalTowerManager::OnEnemySelected(const RaycastHit& hit) {
    if (!hit.collider) return;
    const auto found = _enemyColliders.find(&hit.collider->Owner());
    if (found == _enemyColliders.end() || !found->second || !found->second->IsAlive()) return;
    if (!_localPlayerSpawner || !_localPlayerSpawner->IsAlive()) return;
    PlayerAI& hero = *_localPlayerSpawner->playerAI;
    if (hero.actionRunner->activeAction) hero.actionRunner->activeAction->Interrupt();
    // The list of enemies is handed over first, with the flag off, and the tapped one is selected
    // after it, so the player's choice has the last word.
    hero.OnEnemySpawned(LivingEnemies(), false);
    hero.SelectEnemy(*found->second->playerAI);
}

void CrystalTowerManager::OnCrystalAreaEnter(const Object* collider) {
    const auto found = _colliderInstanceIdPlayerMap.find(collider);
    if (found != _colliderInstanceIdPlayerMap.end() && found->second) _players.push_back(found->second);
}

void CrystalTowerManager::OnCrystalAreaExit(const Object* collider) {
    // Old markers keep their entries in the map, which is how an exit can still be matched after
    // the marker's object is gone.
    const auto found = _colliderInstanceIdPlayerMap.find(collider);
    if (found == _colliderInstanceIdPlayerMap.end()) return;
    const auto inside = std::ranges::find(_players, found->second);
    // The hero may be missing already: `OnKillResult` takes a killed hero out without waiting for
    // its marker to leave.
    if (inside != _players.end()) _players.erase(inside);
}

void CrystalTowerManager::OnMasterFixedUpdate() {
    const std::int64_t now = Now();
    // Income is due once 1000 units of `Now()` have passed. The next interval counts from the
    // paying step, not from the due time, so lateness is not made up: a payment at 1020 puts the
    // next at 2020 or later.
    if (now - _collectStartTime < 1000) return;
    std::vector<Handle<PhotonPlayerSpawner>> living;
    for (const Handle<PhotonPlayerSpawner>& spawner : _players) {
        if (spawner && spawner->IsAlive()) living.push_back(spawner);
    }
    const std::int32_t share = IncomeShare(incomePerSecond, static_cast<int>(living.size()));
    for (const Handle<PhotonPlayerSpawner>& spawner : living) {
        // The payment carries the master's time, which receivers store as their own start of the
        // interval; a client that becomes master later goes on from the last payment it received.
        photonView->Rpc(AddCrystalPointsRpcName, RoomTarget::All,
                        {RoomValue(spawner->ViewId()), RoomValue(share), RoomValue(now)});
    }
    _collectStartTime = now;
}

void CrystalTowerManager::ReceivePoints(const RoomValue::Array& args) {
    try {
        // All values are read and checked before anything changes, so a malformed message is
        // dropped whole. Zero passes, as a small income split among many heroes can round to it.
        Payload::ExpectCount(args, 3);
        const auto viewId = args[0].As<std::int32_t>();
        const auto points = args[1].As<std::int32_t>();
        const auto collectTime = args[2].As<std::int64_t>();
        if (points < 0) throw RoomValueError("negative points");
        AddCrystalPointsRpc(viewId, points, collectTime);
    } catch (const RoomValueError& error) {
        Log::Warning("[Multiplayer] {} dropped: {}", AddCrystalPointsRpcName, error.what());
    }
}

PhotonPlayerSpawner* CrystalTowerManager::SpawnerOf(std::int32_t viewId) const {
    const auto found = _viewIdPlayerMap.find(viewId);
    return found == _viewIdPlayerMap.end() ? nullptr : found->second.Get();
}

void CrystalTowerManager::AddPoints(PhotonPlayerSpawner& spawner, std::int32_t points) {
    // The gain is booked under the hero and again under the team. Both totals change at once,
    // while the screen follows through the queue.
    _personalPointsMap[spawner.ViewId()] += points;
    _teamPointsMap[spawner.spawnPoint->teamId] += points;
    ScheduleUpdateScore({spawner.ViewId(), points});
}

void CrystalTowerManager::AddCrystalPointsRpc(std::int32_t viewId, std::int32_t points,
                                              std::int64_t collectStartTime) {
    _collectStartTime = collectStartTime;
    if (PhotonPlayerSpawner* spawner = SpawnerOf(viewId)) {
        AddPoints(*spawner, points);
    } else {
        Log::Warning("[Multiplayer] {} for an unknown hero {}", AddCrystalPointsRpcName, viewId);
    }
}

void CrystalTowerManager::OnKillResult(std::int32_t attackerViewId, std::int32_t defenderViewId) {
    if (PhotonPlayerSpawner* attacker = SpawnerOf(attackerViewId)) AddPoints(*attacker, incomePerKill);
    PhotonPlayerSpawner* defender = SpawnerOf(defenderViewId);
    if (!defender) return;
    const std::int32_t index = defender->spawnPoint->index;
    if (index >= 0 && index < static_cast<std::int32_t>(playerCrystalDataList.size()))
        playerCrystalDataList[index].playerRespawnView->Show(0);
    const auto inside = std::ranges::find(_players, Handle<PhotonPlayerSpawner>(*defender));
    if (inside != _players.end()) _players.erase(inside);
    StartRoutine(RespawnCountdown(*defender));
}

// Holds the spawner by handle, because the hero may leave during the wait. A respawn time of 5
// gives a total of 5000; after 1250 the bar stands at 0.25. A time of 0 skips the loop, and with
// it the division.
Routine CrystalTowerManager::RespawnCountdown(Handle<PhotonPlayerSpawner> spawner) {
    const std::int64_t total = Utils::RoundToLong(_rules.gameConfiguration.characterRespawnTime * 1000);
    const std::int64_t start = Now();
    const std::int32_t index = spawner->spawnPoint->index;
    PlayerRespawnView* view = index >= 0 && index < static_cast<std::int32_t>(playerCrystalDataList.size())
                                  ? playerCrystalDataList[index].playerRespawnView.Get()
                                  : nullptr;
    while (Now() - start < total) {
        if (view) view->fillImage->fillAmount = static_cast<float>(Now() - start) / static_cast<float>(total);
        co_await EndOfFrame;
    }
    if (!spawner) co_return;
    if (view) {
        view->fillImage->fillAmount = 1;
        view->Hide();
    }
    // `Respawn` comes before the steps that need a living hero: if this is the local hero, the
    // check below can pass only now, and the new marker must hang on the fighter as it is after
    // the respawn.
    spawner->Respawn();
    if (_localPlayerSpawner && _localPlayerSpawner->IsAlive()) {
        if (spawner->spawnPoint->teamId != _localPlayerSpawner->spawnPoint->teamId) AddEnemyCollider(*spawner);
        PlayerAI& hero = *_localPlayerSpawner->playerAI;
        const BaseCharacter* target = hero.actionRunner ? hero.actionRunner->targetCharacter.Get() : nullptr;
        const bool autoSkills = hero.autoBattleSettings && hero.autoBattleSettings->autoUseSkills;
        // With a living target and auto skills off the flag is false; with no living target, or
        // with auto skills on, it is true.
        hero.OnEnemySpawned(LivingEnemies(), !OfflineGameService::IsAlive(target) || autoSkills);
    }
    AddCrystalCollider(*spawner);
}

void CrystalTowerManager::ScheduleUpdateScore(ScoreData data) {
    // The lookup leaves an empty pointer for a hero seen for the first time, which marks the need
    // for a queue and its one routine. The data goes in before the routine starts, and later gains
    // only join the queue.
    auto& queue = _updateScoreDataQueues[data.playerViewId];
    const bool fresh = !queue;
    if (fresh) queue = std::make_shared<std::deque<ScoreData>>();
    queue->push_back(data);
    if (fresh) StartRoutine(ScoreUpdates(data.playerViewId));
}

Routine CrystalTowerManager::ScoreUpdates(std::int32_t viewId) {
    // The routine shares ownership of the queue and runs until `OnDestroy` stops it. Three gains
    // in one frame are shown one by one, at least 0.1 seconds apart.
    const std::shared_ptr<std::deque<ScoreData>> queue = _updateScoreDataQueues.at(viewId);
    while (true) {
        co_await EndOfFrame;
        if (queue->empty()) continue;
        const ScoreData data = queue->front();
        queue->pop_front();
        PublishScoreNotifications(data);
        co_await RealSeconds(0.1);
    }
}

void CrystalTowerManager::PublishScoreNotifications(const ScoreData& data) {
    PhotonPlayerSpawner* spawner = SpawnerOf(data.playerViewId);
    if (!spawner) return;
    // The floating figure needs a living hero to stand beside; the score labels further down are
    // updated for a dead one too.
    if (spawner->IsAlive() && notificationsPool) {
        // Beside the hero's badge, clear of the figures of the blows that it takes.
        const HeroBadge* badge = spawner->playerAI->Owner().GetInChildren<HeroBadge>();
        const Object* place =
            badge && badge->Points() ? badge->Points() : spawner->playerAI->notificationPosition.Get();
        if (place) {
            const TextNotification& text = notificationsPool->Get();
            text.Owner().SetWorldPosition(place->WorldPosition());
            text.Show(fmt::format("+{}", data.score));
        }
    }
    const std::int32_t index = spawner->spawnPoint->index;
    if (index >= 0 && index < static_cast<std::int32_t>(playerCrystalDataList.size())) {
        const PlayerCrystalData& entry = playerCrystalDataList[index];
        Utils::PlayUpdateTextAnimation(*entry.gameAnimator, *entry.scoreView,
                                       [this, entry, viewId = data.playerViewId] {
                                           // The total is read when the animation calls back, not
                                           // when the gain was queued. If 5 and then 10 were added
                                           // from 0, the label may show 15 while the first gain is
                                           // still being announced.
                                           if (entry.scoreView)
                                               entry.scoreView->SetText(fmt::format("{}", PersonalPoints(viewId)));
                                       });
    }
    const std::int32_t teamId = spawner->spawnPoint->teamId;
    if (teamId >= 0 && teamId < static_cast<std::int32_t>(teamScoreViews.size()) && teamScoreViews[teamId]) {
        Label& view = *teamScoreViews[teamId];
        Utils::PlayUpdateTextAnimation(*gameAnimator, view, [this, teamId, handle = Handle<Label>(view)] {
            if (handle) handle->SetText(fmt::format("{}", TeamPoints(teamId)));
        });
    }
}

std::int32_t CrystalTowerManager::PersonalPoints(std::int32_t viewId) const {
    const auto found = _personalPointsMap.find(viewId);
    return found == _personalPointsMap.end() ? 0 : found->second;
}

std::int32_t CrystalTowerManager::TeamPoints(std::int32_t teamId) const {
    const auto found = _teamPointsMap.find(teamId);
    return found == _teamPointsMap.end() ? 0 : found->second;
}

bool CrystalTowerManager::IsGameOver() const {
    return battleRoomManager->matchTime >= matchMaxTime;
}

void CrystalTowerManager::OnMatchComplete() {
    // One result per match: neither a second completion event nor one after a result has been
    // applied sends another.
    if (_resultsSent || _resultApplied) return;
    _resultsSent = true;
    std::vector<ScoreEntry> entries;
    for (const Handle<PhotonSpawnPoint>& slot : battleRoomManager->spawnPoints) {
        const PhotonPlayerSpawner* spawner = slot->playerSpawner.Get();
        if (!spawner) continue;
        try {
            const std::optional<std::string> playFabId = PhotonUtil::GetPlayFabId(spawner->OwnerPlayer());
            // A place without a readable account id is left out, since the result is keyed by that
            // id; the others are still ranked.
            if (!playFabId) throw RoomValueError("no playFabId");
            entries.push_back({.playFabId = *playFabId,
                               .personalScore = PersonalPoints(spawner->ViewId()),
                               .teamScore = TeamPoints(slot->teamId),
                               .teamId = slot->teamId});
        } catch (const std::exception& error) {
            Log::Warning("[Multiplayer] Place {} is left out of the result: {}", slot->index, error.what());
        }
    }
    const GameOver result = Rank(std::move(entries));
    photonView->Rpc(GameOverRpcName, RoomTarget::All,
                    {Payload::ToValue(result.placeMap), Payload::ToValue(result.personalScores),
                     Payload::ToValue(result.teamScores), Payload::ToValue(result.winners)});
}

void CrystalTowerManager::ReceiveGameOver(const RoomValue::Array& args) {
    try {
        Payload::ExpectCount(args, 4);
        GameOver result{.placeMap = Payload::NumberMap<std::int32_t>(args[0]),
                        .personalScores = Payload::NumberMap<std::int32_t>(args[1]),
                        .teamScores = Payload::NumberMap<std::int32_t>(args[2]),
                        .winners = Payload::Strings(args[3])};
        const auto negative = [](const auto& map) {
            return std::ranges::any_of(map, [](const auto& entry) { return entry.second < 0; });
        };
        // A negative score would take rank points and rewards away when added in `GameOverRpc`, so
        // the whole message is refused.
        if (negative(result.personalScores) || negative(result.teamScores)) throw RoomValueError("negative points");
        GameOverRpc(result);
    } catch (const RoomValueError& error) {
        Log::Warning("[Multiplayer] {} dropped: {}", GameOverRpcName, error.what());
    }
}

Items CrystalTowerManager::GetPlayerWinItems(const ControlPointArenaConfiguration& configuration, bool winner) {
    if (!winner || configuration.winnerGrantItems.empty()) return {};
    // Each listed id gets the same weight, and an id listed twice enters twice.
    const std::vector<DefaultWeightValue<std::string>> weights =
        Utils::Map(configuration.winnerGrantItems,
                   [](const std::string& id) { return DefaultWeightValue<std::string>::OfOne(id); });
    const std::string& id = Utils::GetRandomValue(weights, GetRandom()).value;
    return {_rules.gameConfiguration.gameInventoryCollection.Create(id, 1, GetRandom())};
}

void CrystalTowerManager::GameOverRpc(const GameOver& result) {
    Log::Info("[Multiplayer] GameOverRpc personalScores={} teamScores={} winners=[{}]",
              fmt::join(result.personalScores, ", "), fmt::join(result.teamScores, ", "),
              fmt::join(result.winners, ", "));
    if (_resultApplied) {
        Log::Warning("[Multiplayer] The control point's result has been applied already");
        return;
    }
    PlayFab& playFab = _rules.playFab;
    const std::string playFabId = playFab.PlayFabId();
    const auto personal = result.personalScores.find(playFabId);
    const auto team = result.teamScores.find(playFabId);
    // A result without this account changes nothing and leaves `_resultApplied` unset, so a later
    // result with an entry can still be applied.
    if (personal == result.personalScores.end() || team == result.teamScores.end()) {
        Log::Warning("[Multiplayer] The control point's result has no entry for this player");
        return;
    }
    _resultApplied = true;
    // A second guard, kept by the network object: when the claim is refused no reward is given,
    // although this object already counts the result as applied.
    if (PhotonNetwork* network = GetScene().Find<PhotonNetwork>(); network && !network->ClaimMatchResult()) {
        Log::Warning("[Multiplayer] This match's result has been applied already");
        return;
    }
    const bool winner = Utils::Contains(playFabId, result.winners);
    const ControlPointArenaConfiguration& configuration = _rules.gameConfiguration.controlPointConfiguration;
    const Rewards rewards = RewardsOf(configuration, winner, personal->second, team->second);

    GameState& state = _rules.gameState;
    state.balanceArenaCoins = SaturatingAdd(state.balanceArenaCoins, rewards.arenaCoins);
    // Added in 64 bits, so the sum cannot overflow before `Saturate` narrows it: 2147483640 + 50
    // is 2147483690, beyond a 32-bit int.
    state.controlPointsRankScore =
        Saturate<int>(static_cast<std::int64_t>(state.controlPointsRankScore) + personal->second);
    state.controlPointsAttempts -= 1;
    if (rewards.experience > 0) _rules.AwardExp(rewards.experience, false);
    if (rewards.gold > 0) _rules.AwardGold(rewards.gold, true, true, false);
    const Items items = GetPlayerWinItems(configuration, winner);
    for (const ItemPtr& item : items) _rules.AwardItem(*item, false);
    // Saved after all the awards, so that one save holds the coins, score, used attempt,
    // experience, gold and items together.
    _rules.SaveGameState();

    OfflineGameService& rules = _rules;
    // Sends the new total, not the gain. The answer may arrive after this object has been
    // destroyed below, so the callback refers to `rules` and not to `this`.
    playFab.Call(
        UpdatePlayerStatisticsRequest{playFabId, {{Statistics::ControlPoint, state.controlPointsRankScore}}},
        [](const EmptyResult&) {},
        TiedTo(rules, [&rules](const PlayFabError& error) { rules.HandleError(error); }));

    if (BattleRewardsController* popup = BattleRewardsController::Find(GetScene())) {
        popup->RankScore(personal->second);
        popup->ArenaCoins(rewards.arenaCoins);
        popup->Experience(rewards.experience);
        popup->GoldAmount(rewards.gold);
        popup->winner = winner;
        popup->Items(items);
        popup->Open();
    }
    // The match object goes last, after the popup has received its figures; nothing of this
    // component is used afterwards.
    if (PhotonNetwork* network = GetScene().Find<PhotonNetwork>()) {
        network->Destroy(*photonView);
    } else {
        battleRoomManager->Owner().Destroy();
    }
}

}  // namespace quellmor
