#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/skills/SkillBehavior.h"
#include "core/items/Item.h"
#include "core/stats/CharacterStats.h"
#include "platform/engine/Object.h"
#include "platform/rooms/RoomClient.h"

namespace quellmor {

class AutoAttackAction;
class AutoMoveAction;
class AutoPlayControllerRpc;
class BattleRoomManager;
class DeathStrikeSkill;
class DevilFurySkill;
class EnergyPotionSkill;
class HealthPotionSkill;
class HeavenDecimationSkill;
class MeteorSkill;
class PhotonHitInterceptor;
class PhotonKillInterceptor;
class PhotonSpawnPoint;
class PhotonView;
class PhotonViewInstances;
class PlayerContext;
class PlayerController;
class Toggle;
class TripleShotSkill;
struct InventoryCollection;

/// The arena hero of one player, on every client of the room. It builds the hero copy from its owner's published
/// properties and binds it to the owner's place; only on the owner's client does the copy choose its actions,
/// use its skills and resolve its blows, elsewhere it replays what the owner relays.
class PhotonPlayerSpawner final : public Component {
public:
    /// The scene's hero side and hero maker; on the owner's client only.
    Handle<PlayerContext> playerContext;
    Handle<PlayerController> playerController;
    /// The item templates that dress the hero.
    const InventoryCollection* gameInventoryCollection = nullptr;
    /// Makes the inactive hero body of which every copy is made; the copy is dressed with `look` and `equipment`.
    ObjectTemplate playerTemplate;
    /// The look template's JSON, by the owner's gender.
    std::string look;
    /// Fresh items made from the owner's worn gear.
    std::vector<ItemPtr> equipment;
    /// The facing of the place.
    CharacterDirection direction = CharacterDirection::Right;
    /// The live hero copy, or none.
    Handle<PlayerAI> playerAI;
    Handle<PhotonSpawnPoint> spawnPoint;
    Handle<BattleRoomManager> roomManager;
    Handle<PhotonView> photonView;
    Handle<PhotonViewInstances> photonViewInstances;
    /// The actor number of the service player who created the avatar.
    int player = 0;
    Handle<PhotonHitInterceptor> hitInterceptor;
    Handle<AutoPlayControllerRpc> autoPlayControllerRpc;
    Handle<PhotonKillInterceptor> killInterceptor;
    /// Raised when the local player switches auto-play.
    Event<bool> onAutoPlayValueChanged;
    /// Raised for each new hero copy once its parts are cached, before it wakes; the relays bind to it.
    Event<PlayerAI&> onPlayerCopyCreated;
    /// The automation settings of the avatar's template, for an avatar of another player; the own avatar's
    /// template uses the player's own settings (`TemplateSettings`).
    AutoBattleSettings templateSettings;

    // The parts of the current hero copy.
    Handle<AutoSkillAction> autoSkillAction;
    Handle<AutoAttackAction> autoAttackAction;
    Handle<AutoMoveAction> autoMoveAction;
    Handle<HeavenDecimationSkill> heavenDecimationSkill;
    Handle<DevilFurySkill> devilFurySkill;
    Handle<DeathStrikeSkill> deathStrikeSkill;
    Handle<MeteorSkill> meteorSkill;
    Handle<TripleShotSkill> tripleShotSkill;
    Handle<HealthPotionSkill> healthPotionSkill;
    Handle<EnergyPotionSkill> energyPotionSkill;

    /// Builds the hero from the owner's properties, binds the place and reports the avatar ready. Runs once, as
    /// the network creates the avatar on this client; a fault stops it with an error and no report.
    void Build();
    /// Replaces the hero copy with a fresh one at the place, as the owner published it.
    void Respawn();
    /// Fills the id maps with every place's hero. Throws when a place holds no avatar.
    void StartMatch();
    /// On the owner's client, switches the scene's auto-play; elsewhere nothing.
    void AutoPlay(bool isOn);
    /// This avatar's copy is alive and is that very fighter.
    bool IsMine(const BaseCharacter& baseCharacter) const;
    /// The owner's published stats, alive.
    CharacterStats CreatePlayerStats() const;
    /// The template's own settings for the local player's avatar, otherwise the owner's published ones.
    AutoBattleSettings GetAutoBattleSettings() const;
    /// The live copies of every place of another team.
    std::vector<Handle<BaseCharacter>> GetEnemies() const;

    /// The avatar is the local player's.
    bool IsOwn() const;
    /// The current copy exists and is alive.
    bool IsAlive() const;
    std::int32_t ViewId() const;
    /// The owner's record in the room, or the last one seen once they have left it.
    const RoomPlayer& OwnerPlayer() const;
    AutoBattleSettings& TemplateSettings();
    const AutoBattleSettings& TemplateSettings() const;

    void OnCreate() override;
    void OnEnable() override;
    /// The action gate.
    void OnFixedUpdate() override;
    void OnDestroy() override;

private:
    void OnAutoPlayToggled(bool isOn);
    void CacheParts(PlayerAI& copy);
    void MapCopy(PlayerAI& copy);
    void TakeHeroInterface(PlayerAI& copy);
    void GiveBackHeroInterface();

    Handle<Toggle> _autoPlayToggle;
    RoomPlayer _owner;
    /// The settings of another player's copy; the own copy uses `TemplateSettings` itself.
    AutoBattleSettings _copySettings;
    /// What the player's switch was before the match, given back at its end.
    bool _stageAutoPlay = false;
    /// The stage hero, hidden while the arena hero has the interface.
    Handle<PlayerAI> _stageHero;
    bool _built = false;
};

}  // namespace quellmor
