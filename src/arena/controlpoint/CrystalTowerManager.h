#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/config/ArenaConfiguration.h"
#include "core/items/Item.h"
#include "platform/engine/Component.h"
#include "platform/rooms/RoomValue.h"
#include "platform/world/Collider.h"
#include "presentation/input/TouchDetectComponent.h"
#include "presentation/notifications/TextNotification.h"

namespace quellmor {

class BaseCharacter;
class BattleRoomManager;
class CrystalArea;
class GameAnimator;
class Image;
class OfflineGameService;
class PhotonPlayerSpawner;
class PhotonView;
class Scale;

/// A killed hero's countdown to its return, over its place in the score board.
class PlayerRespawnView final : public Component {
public:
    Handle<Object> canvas;
    /// Fills clockwise as the respawn comes near.
    Handle<Image> fillImage;
    /// Plays the view's closing when it is enabled; the view goes when it is complete.
    Handle<Scale> scaleDownComponent;

    void Show(float fill);
    /// Plays the closing; a view that has none, or is out of sight, goes at once.
    void Hide();

    void OnCreate() override;

private:
    void Closed();

    bool _closing = false;
};

/// One place's entry in the score board.
struct PlayerCrystalData {
    Handle<Label> nickNameView;
    Handle<Label> scoreView;
    Handle<GameAnimator> gameAnimator;
    Handle<PlayerRespawnView> playerRespawnView;
    /// The countdown's ring.
    Handle<Image> respawnFill;
};

/// The control point's rules, beside the match core on the arena's scene object. Every second the master client
/// shares the crystal's income among the living heroes in its area, and a kill pays the killer; killed heroes come
/// back after the respawn time. When the clock runs out the master ranks the players by their own points, the team
/// of the best one wins, and each client turns its own points into its rewards, once. The local player steers by
/// tapping: an enemy to target it, the ground to walk there.
class CrystalTowerManager final : public Component {
public:
    static constexpr const char* AddCrystalPointsRpcName = "AddCrystalPointsRpc";
    static constexpr const char* GameOverRpcName = "GameOverRpc";

    /// A pending update of the score board.
    struct ScoreData {
        std::int32_t playerViewId = 0;
        std::int32_t score = 0;
    };
    /// One row of the result.
    struct ScoreEntry {
        std::string playFabId;
        std::int32_t personalScore = 0;
        std::int32_t teamScore = 0;
        std::int32_t teamId = 0;
    };
    /// What "GameOverRpc" carries.
    struct GameOver {
        std::map<std::string, std::int32_t> placeMap;
        std::map<std::string, std::int32_t> personalScores;
        std::map<std::string, std::int32_t> teamScores;
        std::vector<std::string> winners;
    };
    /// What one player's points turn into.
    struct Rewards {
        std::int64_t experience = 0;
        std::int64_t arenaCoins = 0;
        std::int64_t gold = 0;
    };

    explicit CrystalTowerManager(OfflineGameService& rules) : _rules(rules) {}

    /// The match's length in milliseconds.
    std::int64_t matchMaxTime = 0;
    /// Shared each second among the living heroes in the area.
    float incomePerSecond = 0;
    std::int32_t incomePerKill = 0;
    Handle<PhotonView> photonView;
    /// The crystal's area, which reports the heroes' markers that come in and go out.
    Handle<CrystalArea> crystalAreaCollisionHandler;
    Handle<BattleRoomManager> battleRoomManager;
    /// Put under every hero, so that the area finds it.
    ObjectTemplate characterColliderTemplate;
    /// Floating "+N" texts.
    Handle<TextNotificationPool> notificationsPool;
    /// By place index.
    std::vector<PlayerCrystalData> playerCrystalDataList;
    /// By team id.
    std::vector<Handle<Label>> teamScoreViews;
    Handle<GameAnimator> gameAnimator;
    /// The walkable ground that tap-to-move accepts.
    Handle<Collider> movementCollider;

    /// The nearest whole number, halves to the even one; nothing for nobody.
    static std::int32_t IncomeShare(float incomePerSecond, int heroes);
    /// Ranks by personal points; the team of the best single scorer wins.
    static GameOver Rank(std::vector<ScoreEntry> entries);
    static Rewards RewardsOf(const ControlPointArenaConfiguration& configuration, bool winner,
                             std::int32_t personalScore, std::int32_t teamScore);

    void OnPlayerReady(PhotonPlayerSpawner& spawner);
    void OnLocalPlayerAutoPlayChanged(bool isOn);
    void OnKillResult(std::int32_t attackerViewId, std::int32_t defenderViewId);
    void ScheduleUpdateScore(ScoreData data);
    void OnMatchStart();
    void OnMatchStarted();
    void OnMasterFixedUpdate();
    bool IsGameOver() const;
    void OnMatchComplete();
    void GameOverRpc(const GameOver& result);
    Items GetPlayerWinItems(const ControlPointArenaConfiguration& configuration, bool winner);
    void OnCrystalAreaEnter(const Object* collider);
    void OnCrystalAreaExit(const Object* collider);
    void AddCrystalPointsRpc(std::int32_t viewId, std::int32_t points, std::int64_t collectStartTime);
    void OnTouchDetected(const RaycastHit& hit);
    void OnEnemySelected(const RaycastHit& hit);
    void PublishScoreNotifications(const ScoreData& data);

    /// Points so far, for the board and the tests.
    std::int32_t PersonalPoints(std::int32_t viewId) const;
    std::int32_t TeamPoints(std::int32_t teamId) const;
    /// The heroes in the area now.
    const std::vector<Handle<PhotonPlayerSpawner>>& PlayersInArea() const { return _players; }

    void OnCreate() override;
    void OnDestroy() override;

private:
    Routine RespawnCountdown(Handle<PhotonPlayerSpawner> spawner);
    Routine ScoreUpdates(std::int32_t viewId);
    void AddCrystalCollider(PhotonPlayerSpawner& spawner);
    void AddEnemyCollider(PhotonPlayerSpawner& spawner);
    std::vector<Handle<BaseCharacter>> LivingEnemies() const;
    PhotonPlayerSpawner* SpawnerOf(std::int32_t viewId) const;
    void AddPoints(PhotonPlayerSpawner& spawner, std::int32_t points);
    void ReceiveGameOver(const RoomValue::Array& args);
    void ReceivePoints(const RoomValue::Array& args);

    OfflineGameService& _rules;
    Handle<PhotonPlayerSpawner> _localPlayerSpawner;
    std::int64_t _collectStartTime = 0;
    Handle<TouchDetectComponent> _touchDetectComponent;
    TouchDetectComponent::ListenerPtr _layerRaycastHitListener;
    TouchDetectComponent::ListenerPtr _enemyRaycastHitListener;
    std::map<const Object*, Handle<PhotonPlayerSpawner>> _colliderInstanceIdPlayerMap;
    std::map<std::int32_t, Handle<PhotonPlayerSpawner>> _viewIdPlayerMap;
    std::map<const Object*, Handle<PhotonPlayerSpawner>> _enemyColliders;
    std::vector<Handle<PhotonPlayerSpawner>> _players;
    std::map<std::int32_t, std::int32_t> _personalPointsMap;
    std::map<std::int32_t, std::int32_t> _teamPointsMap;
    std::map<std::int32_t, std::shared_ptr<std::deque<ScoreData>>> _updateScoreDataQueues;
    bool _resultsSent = false;
    bool _resultApplied = false;
};

}  // namespace quellmor
