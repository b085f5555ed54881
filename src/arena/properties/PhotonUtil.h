#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/skills/SkillBehavior.h"
#include "core/stats/CharacterStats.h"
#include "core/stats/PlayerClass.h"
#include "platform/rooms/RoomClient.h"

namespace quellmor {

struct InventoryCollection;
class OfflineGameService;
class PhotonNetwork;

/// The one content of "effectTriggers", written as a JSON record.
struct EffectTriggersDto {
    std::vector<EffectTrigger> triggers;
    QUELLMOR_FIELDS(triggers)
};

/// The keys and types of a player's properties in an arena room. Heroes are never sent as objects: each client
/// builds every hero from its owner's table. A setter merges its keys into the table this client holds for that
/// player and sends the whole table again; a getter reads that table and refuses a value of another type with a
/// `RoomValueError`, as it refuses a missing key (except where it answers none).
class PhotonUtil {
public:
    static constexpr const char* PingKey = "pingKey";
    static constexpr const char* BrKey = "brKey";
    static constexpr const char* FpsKey = "fpsKey";
    static constexpr const char* PlayFabIdKey = "playFabId";
    static constexpr const char* ArenaScoreKey = "arenaScore";
    static constexpr const char* GenderKey = "gender";
    static constexpr const char* EquipmentListKey = "equipmentList";
    static constexpr const char* EnergyPotionUsePercentageKey = "energyPotionUsePercentage";
    static constexpr const char* HealthPotionUsePercentageKey = "healthPotionUsePercentage";
    static constexpr const char* AutoUseSkillsKey = "autoUseSkills";
    static constexpr const char* AttackRadiusKey = "attackRadius";
    static constexpr const char* AttackSpeedKey = "attackSpeed";
    static constexpr const char* MovementSpeedKey = "movementSpeed";
    static constexpr const char* StatusKey = "status";
    static constexpr const char* AttackKey = "attack";
    static constexpr const char* DefenseKey = "defense";
    static constexpr const char* HealthKey = "health";
    static constexpr const char* MAXHealthKey = "maxHealth";
    static constexpr const char* CritChanceKey = "critChance";
    static constexpr const char* CritProtectKey = "critProtect";
    static constexpr const char* BlockChanceKey = "blockChance";
    static constexpr const char* BlockPiercingKey = "blockPiercing";
    static constexpr const char* EvasionChanceKey = "evasionChance";
    static constexpr const char* HitChanceKey = "hitChance";
    static constexpr const char* AttackMultiplierKey = "attackMultiplier";
    static constexpr const char* DefenseMultiplierKey = "defenseMultiplier";
    static constexpr const char* HealthMultiplierKey = "healthMultiplier";
    static constexpr const char* EnergyKey = "energy";
    static constexpr const char* PlayerTypeKey = "playerType";
    static constexpr const char* PlayerClassKey = "playerClass";
    static constexpr const char* AttackSpeedMultiplierKey = "attackSpeedMultiplier";
    static constexpr const char* MovementSpeedMultiplierKey = "movementSpeedMultiplier";
    static constexpr const char* EffectTriggersKey = "effectTriggers";
    static constexpr const char* SpawnPointIndexKey = "spawnPointIndex";

    // Setters: the player is named by their actor number in the client's room. For another player only the
    // written keys go out, since only the slot is the master's to write.
    static void SetPing(RoomClient& client, int actor, std::int32_t ping);
    static void SetBr(RoomClient& client, int actor, float power);
    static void SetFps(RoomClient& client, int actor, std::int32_t fps);
    static void SetPlayFabId(RoomClient& client, int actor, const std::string& playFabId);
    static void SetArenaScore(RoomClient& client, int actor, float score);
    static void SetGender(RoomClient& client, int actor, PlayerGender gender);
    /// The ids of the items tagged `Equipped`, in inventory order; an empty array when none is.
    static void SetEquipmentList(RoomClient& client, int actor, const InventoryCollection& inventory);
    static void SetAutoBattleSettings(RoomClient& client, int actor, const AutoBattleSettings& settings);
    /// The 22 carried stats and "effectTriggers".
    static void SetStats(RoomClient& client, int actor, const CharacterStats& stats);
    static void SetSpawnPointIndex(RoomClient& client, int actor, std::int32_t spawnPoint);

    // Getters.
    static std::int32_t GetPing(const RoomPlayer& player);
    static std::int32_t GetFps(const RoomPlayer& player);
    static std::int32_t GetSpawnPointIndex(const RoomPlayer& player);
    static float GetBr(const RoomPlayer& player);
    static float GetArenaScore(const RoomPlayer& player);
    static PlayerGender GetGender(const RoomPlayer& player);
    /// None when the key is missing.
    static std::optional<std::string> GetPlayFabId(const RoomPlayer& player);
    /// None when the key is missing.
    static std::optional<std::vector<std::string>> GetEquipmentList(const RoomPlayer& player);
    /// With both automatic potion purchases off.
    static AutoBattleSettings GetAutoBattleSettings(const RoomPlayer& player);
    /// Every carried field, the triggers parsed, no running effects and no debuff immunity.
    static CharacterStats GetStats(const RoomPlayer& player);

    /// What the local player publishes once connected, in order, each step one update: ping, hero power, frame
    /// rate (of the last frame), account id, rank score, gender, worn gear, automation and the hero's stats with
    /// the equipped weapon's attack speed and reach. Outside a room the table waits in the network's
    /// `localProperties` and goes out as one update when the client joins.
    static void PublishLocalPlayer(PhotonNetwork& network, OfflineGameService& rules, const std::string& playFabId);
    /// The whole table that `PublishLocalPlayer` ends with.
    static RoomTable LocalPlayerTable(OfflineGameService& rules, const std::string& playFabId, std::int32_t ping,
                                      std::int32_t fps);
};

}  // namespace quellmor
