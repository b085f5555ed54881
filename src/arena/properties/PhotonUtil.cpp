/*
 * Packs what the arena shows and needs of a player into the room's property table, and reads it
 * back. The setters build a small table and hand it to Write, which merges it into the held one
 * for the local player. The getters read through Get, which throws RoomValueError for a missing or
 * mistyped key. AddStats and GetStats walk the same stat arrays, so both sides agree on the keys.
 * PublishLocalPlayer uses all of the writing side: outside a room it leaves one full table for the
 * next join, inside a room it sends group by group.
 */
#include "arena/properties/PhotonUtil.h"

#include <cmath>

#include <fmt/core.h>

#include "arena/network/PhotonNetwork.h"
#include "core/items/InventoryCollection.h"
#include "core/rules/OfflineGameService.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/json/Records.h"

namespace quellmor {
namespace {

/// The carried stats, in the order they are written; status, kind and class are numbers and come between.
struct FloatStat {
    const char* key;
    // A pointer to member lets the same loop serve writing and reading: stats.*field is the float
    // that travels under the key.
    float CharacterStats::*field;
};

// A stat added to one of these arrays is published by AddStats and also required by GetStats,
// which throws for a player whose table lacks it.
constexpr FloatStat StatsBeforeStatus[] = {
    {PhotonUtil::AttackRadiusKey, &CharacterStats::attackRadius},
    {PhotonUtil::AttackSpeedKey, &CharacterStats::attackSpeed},
    {PhotonUtil::MovementSpeedKey, &CharacterStats::movementSpeed},
};
constexpr FloatStat StatsAfterStatus[] = {
    {PhotonUtil::AttackKey, &CharacterStats::attack},
    {PhotonUtil::DefenseKey, &CharacterStats::defense},
    {PhotonUtil::HealthKey, &CharacterStats::health},
    {PhotonUtil::MAXHealthKey, &CharacterStats::maxHealth},
    {PhotonUtil::CritChanceKey, &CharacterStats::critChance},
    {PhotonUtil::CritProtectKey, &CharacterStats::critProtect},
    {PhotonUtil::BlockChanceKey, &CharacterStats::blockChance},
    {PhotonUtil::BlockPiercingKey, &CharacterStats::blockPiercing},
    {PhotonUtil::EvasionChanceKey, &CharacterStats::evasionChance},
    {PhotonUtil::HitChanceKey, &CharacterStats::hitChance},
    {PhotonUtil::AttackMultiplierKey, &CharacterStats::attackMultiplier},
    {PhotonUtil::DefenseMultiplierKey, &CharacterStats::defenseMultiplier},
    {PhotonUtil::HealthMultiplierKey, &CharacterStats::healthMultiplier},
    {PhotonUtil::EnergyKey, &CharacterStats::energy},
};
constexpr FloatStat StatsAfterClass[] = {
    {PhotonUtil::AttackSpeedMultiplierKey, &CharacterStats::attackSpeedMultiplier},
    {PhotonUtil::MovementSpeedMultiplierKey, &CharacterStats::movementSpeedMultiplier},
};

// Enums travel as 32-bit integers because GetEnum asks for exactly that type when it reads them
// back.
std::int32_t Number(auto value) {
    return static_cast<std::int32_t>(value);
}

/// Puts the keys into the table this client holds for the player and sends it: the whole table for the local
/// player, only the new keys for another.
void Write(RoomClient& client, int actor, const RoomTable& values) {
    // This copy goes out unchanged for another actor, and also for the local player while there is
    // no room or the room has no entry for them.
    RoomTable table = values;
    if (actor == client.LocalActor()) {
        if (const Room* room = client.CurrentRoom()) {
            if (const RoomPlayer* player = room->Find(actor)) {
                // Starts from what is already held. With ping 40, fps 60 and slot 2 held, writing
                // ping 55 sends ping 55 and fps 60, without the slot.
                table = player->properties;
                // The slot that the master gave is the master's to write, not this player's.
                if (!values.contains(PhotonUtil::SpawnPointIndexKey)) table.erase(PhotonUtil::SpawnPointIndexKey);
                for (const auto& [key, value] : values) table[key] = value;
            }
        }
    }
    client.SetPlayerProperties(actor, table);
}

// The reference points into the player's own table, so it lasts only as long as that entry; Get
// passes it on in the same way.
const RoomValue& Require(const RoomPlayer& player, const char* key) {
    const auto found = player.properties.find(key);
    if (found == player.properties.end())
        throw RoomValueError(fmt::format("player {} has no {}", player.actor, key));
    return found->second;
}

template <class T>
const T& Get(const RoomPlayer& player, const char* key) {
    // A missing key and a value of another type both end in the catch, which throws again with the
    // key and the actor in front.
    try {
        return Require(player, key).As<T>();
    } catch (const RoomValueError& error) {
        throw RoomValueError(fmt::format("{} of player {}: {}", key, player.actor, error.what()));
    }
}

template <class Enum>
Enum GetEnum(const RoomPlayer& player, const char* key) {
    return static_cast<Enum>(Get<std::int32_t>(player, key));
}

void AddStats(RoomTable& table, const CharacterStats& stats) {
    for (const FloatStat& stat : StatsBeforeStatus) table[stat.key] = stats.*stat.field;
    table[PhotonUtil::StatusKey] = Number(stats.status);
    for (const FloatStat& stat : StatsAfterStatus) table[stat.key] = stats.*stat.field;
    table[PhotonUtil::PlayerTypeKey] = Number(stats.playerType);
    table[PhotonUtil::PlayerClassKey] = Number(stats.playerClass);
    for (const FloatStat& stat : StatsAfterClass) table[stat.key] = stats.*stat.field;
    // The triggers are a structure rather than a number, so they travel as JSON text in a single
    // string, which GetStats parses again.
    table[PhotonUtil::EffectTriggersKey] = ToJsonText(EffectTriggersDto{stats.effectTriggers});
}

RoomValue::Array EquipmentOf(const InventoryCollection& inventory) {
    RoomValue::Array ids;
    for (const ItemPtr& item : inventory.items) {
        // With nothing equipped the array is empty but still written, which GetEquipmentList tells
        // apart from a player who has published no list.
        if (item->HasTag(ItemTag::Equipped)) ids.emplace_back(item->id);
    }
    return ids;
}

// The auto-buy switches of the settings are not written; only the entries that
// GetAutoBattleSettings asks the table for are.
void AddAutoBattleSettings(RoomTable& table, const AutoBattleSettings& settings) {
    table[PhotonUtil::EnergyPotionUsePercentageKey] = settings.energyPotionUsePercentage;
    table[PhotonUtil::HealthPotionUsePercentageKey] = settings.healthPotionUsePercentage;
    table[PhotonUtil::AutoUseSkillsKey] = settings.autoUseSkills;
}

/// A fresh hero stat block with the equipped weapon's attack speed and reach.
CharacterStats PublishedStats(OfflineGameService& rules) {
    CharacterStats stats = rules.CreatePlayerStats();
    for (const ItemPtr& item : rules.gameState.playerInventoryCollection.items) {
        // Both tags are needed, so a weapon that merely lies in the inventory changes nothing. If
        // several are equipped, they are applied in inventory order.
        if (item->HasTag(ItemTag::Weapon) && item->HasTag(ItemTag::Equipped))
            Utils::UpdateAttackStats(rules.GetItemStats(*item), stats);
    }
    return stats;
}

}  // namespace

// This names one key, but for the local player in a room Write sends the merged table, so each
// call costs a full update. The other setters of a single value work the same way.
void PhotonUtil::SetPing(RoomClient& client, int actor, std::int32_t ping) {
    Write(client, actor, {{PingKey, ping}});
}

void PhotonUtil::SetBr(RoomClient& client, int actor, float power) {
    Write(client, actor, {{BrKey, power}});
}

void PhotonUtil::SetFps(RoomClient& client, int actor, std::int32_t fps) {
    Write(client, actor, {{FpsKey, fps}});
}

void PhotonUtil::SetPlayFabId(RoomClient& client, int actor, const std::string& playFabId) {
    Write(client, actor, {{PlayFabIdKey, playFabId}});
}

void PhotonUtil::SetArenaScore(RoomClient& client, int actor, float score) {
    Write(client, actor, {{ArenaScoreKey, score}});
}

void PhotonUtil::SetGender(RoomClient& client, int actor, PlayerGender gender) {
    Write(client, actor, {{GenderKey, Number(gender)}});
}

void PhotonUtil::SetEquipmentList(RoomClient& client, int actor, const InventoryCollection& inventory) {
    Write(client, actor, {{EquipmentListKey, EquipmentOf(inventory)}});
}

void PhotonUtil::SetAutoBattleSettings(RoomClient& client, int actor, const AutoBattleSettings& settings) {
    RoomTable table;
    AddAutoBattleSettings(table, settings);
    Write(client, actor, table);
}

void PhotonUtil::SetStats(RoomClient& client, int actor, const CharacterStats& stats) {
    // Gathered into one table so that the whole stat block goes out in one update. Sent key by
    // key, a reader could meet a partial block, for which GetStats throws.
    RoomTable table;
    AddStats(table, stats);
    Write(client, actor, table);
}

void PhotonUtil::SetSpawnPointIndex(RoomClient& client, int actor, std::int32_t spawnPoint) {
    const Room* room = client.CurrentRoom();
    // The lookup serves the log line only; without a room or an entry it reports an empty nickname
    // and size 0, and the write goes ahead.
    const RoomPlayer* player = room ? room->Find(actor) : nullptr;
    Log::Info("[Multiplayer] SetSpawnPointIndex NickName={} customPropertiesSize={} spawnPoint={}",
              NicknameInLog(player ? player->nickname : std::string_view()), player ? player->properties.size() : 0,
              spawnPoint);
    // Naming the key here is what carries it through Write, which strips a held slot from local
    // updates that do not contain it.
    Write(client, actor, {{SpawnPointIndexKey, spawnPoint}});
}

std::int32_t PhotonUtil::GetPing(const RoomPlayer& player) {
    return Get<std::int32_t>(player, PingKey);
}

std::int32_t PhotonUtil::GetFps(const RoomPlayer& player) {
    return Get<std::int32_t>(player, FpsKey);
}

std::int32_t PhotonUtil::GetSpawnPointIndex(const RoomPlayer& player) {
    return Get<std::int32_t>(player, SpawnPointIndexKey);
}

float PhotonUtil::GetBr(const RoomPlayer& player) {
    return Get<float>(player, BrKey);
}

float PhotonUtil::GetArenaScore(const RoomPlayer& player) {
    return Get<float>(player, ArenaScoreKey);
}

PlayerGender PhotonUtil::GetGender(const RoomPlayer& player) {
    return GetEnum<PlayerGender>(player, GenderKey);
}

std::optional<std::string> PhotonUtil::GetPlayFabId(const RoomPlayer& player) {
    // A player without this key is an ordinary case and gives no value, while a key holding
    // something other than a string still throws.
    if (!player.properties.contains(PlayFabIdKey)) return std::nullopt;
    return Get<std::string>(player, PlayFabIdKey);
}

std::optional<std::vector<std::string>> PhotonUtil::GetEquipmentList(const RoomPlayer& player) {
    if (!player.properties.contains(EquipmentListKey)) return std::nullopt;
    std::vector<std::string> ids;
    for (const RoomValue& id : Get<RoomValue::Array>(player, EquipmentListKey)) {
        // One entry that is not a string rejects the whole list rather than being skipped, so a
        // returned list is complete.
        if (!id.Is<std::string>())
            throw RoomValueError(fmt::format("{} of player {}", EquipmentListKey, player.actor));
        ids.push_back(id.As<std::string>());
    }
    return ids;
}

AutoBattleSettings PhotonUtil::GetAutoBattleSettings(const RoomPlayer& player) {
    AutoBattleSettings settings;
    settings.energyPotionUsePercentage = Get<float>(player, EnergyPotionUsePercentageKey);
    settings.healthPotionUsePercentage = Get<float>(player, HealthPotionUsePercentageKey);
    settings.autoUseSkills = Get<bool>(player, AutoUseSkillsKey);
    // The table has no keys for these two, so they are set outright and the result does not depend
    // on the defaults of the struct.
    settings.autoBuyHealthPotion = false;
    settings.autoBuyEnergyPotion = false;
    return settings;
}

// The first missing or mistyped entry throws, so a caller gets a fully read stat block or none at
// all. The numbers are taken as they come, without a range check.
CharacterStats PhotonUtil::GetStats(const RoomPlayer& player) {
    CharacterStats stats;
    for (const FloatStat& stat : StatsBeforeStatus) stats.*stat.field = Get<float>(player, stat.key);
    stats.status = GetEnum<AliveStatus>(player, StatusKey);
    for (const FloatStat& stat : StatsAfterStatus) stats.*stat.field = Get<float>(player, stat.key);
    stats.playerType = GetEnum<PlayerType>(player, PlayerTypeKey);
    stats.playerClass = GetEnum<PlayerClass>(player, PlayerClassKey);
    for (const FloatStat& stat : StatsAfterClass) stats.*stat.field = Get<float>(player, stat.key);
    const std::string& triggers = Get<std::string>(player, EffectTriggersKey);
    // Parse errors are turned into RoomValueError, so callers have one type to handle.
    // PhotonView::Receive, for one, catches only that type around a remote call's handler.
    try {
        stats.effectTriggers = FromJsonText<EffectTriggersDto>(triggers).triggers;
    } catch (const std::exception& error) {
        throw RoomValueError(fmt::format("{} of player {}: {}", EffectTriggersKey, player.actor, error.what()));
    }
    // This flag is not part of the published table, so a block read from a player starts without
    // it.
    stats.hasDebufImmunity = false;
    return stats;
}

// Builds in one table the entries that PublishLocalPlayer otherwise sends through the setters, so
// a key added there belongs here too. The spawn point index is left out, as it is the master's to
// write.
RoomTable PhotonUtil::LocalPlayerTable(OfflineGameService& rules, const std::string& playFabId, std::int32_t ping,
                                       std::int32_t fps) {
    const GameState& state = rules.gameState;
    RoomTable table{
        {PingKey, ping},
        {BrKey, rules.GetPlayerHeroPower()},
        {FpsKey, fps},
        {PlayFabIdKey, playFabId},
        {ArenaScoreKey, static_cast<float>(state.arenaRankScore)},
        {GenderKey, Number(state.gender)},
        {EquipmentListKey, EquipmentOf(state.playerInventoryCollection)},
    };
    AddAutoBattleSettings(table, state.settings);
    AddStats(table, PublishedStats(rules));
    return table;
}

void PhotonUtil::PublishLocalPlayer(PhotonNetwork& network, OfflineGameService& rules,
                                    const std::string& playFabId) {
    const float frame = network.GetEngine().time.realDelta;
    // A frame of 0.016 s gives 1 / 0.016 = 62.5, cut to 62. A frame time of zero gives 0 instead
    // of a division by zero.
    const auto fps = frame > 0 ? static_cast<std::int32_t>(std::trunc(1.0f / frame)) : 0;
    RoomClient* client = network.client;
    const std::int32_t ping = client ? client->RoundTripTime() : 0;
    if (!client || !client->InRoom()) {
        // Replaces any table still waiting, so repeated calls outside a room keep only the latest
        // one. FlushLocalProperties sends it after the join. A scene without a client takes this
        // path as well.
        network.localProperties = LocalPlayerTable(rules, playFabId, ping, fps);
        return;
    }
    const int actor = client->LocalActor();
    const GameState& state = rules.gameState;
    // Each of these calls sends an update of its own, and Write fills it up from the table held
    // for this player, so the entries not named in a call keep their held values.
    SetPing(*client, actor, ping);
    SetBr(*client, actor, rules.GetPlayerHeroPower());
    SetFps(*client, actor, fps);
    SetPlayFabId(*client, actor, playFabId);
    // Converted because GetArenaScore reads the entry as a float and would throw for a value of
    // another type.
    SetArenaScore(*client, actor, static_cast<float>(state.arenaRankScore));
    SetGender(*client, actor, state.gender);
    SetEquipmentList(*client, actor, state.playerInventoryCollection);
    SetAutoBattleSettings(*client, actor, state.settings);
    // The stat block is built anew for each publication, so a weapon equipped since the last one
    // is taken into account.
    SetStats(*client, actor, PublishedStats(rules));
}

}  // namespace quellmor
