/*
 * Carries skill and potion uses from the owner's hero to the copies of that hero on the other
 * clients. Each relay works in both directions: Bind hooks the skill of a newly made copy, the
 * skill's enable event leads to a sending method, and the call arrives at the same relay
 * elsewhere, which reads the arguments, sets the skill up and starts it. The skill handles cached
 * in the spawner are the shared state. Targets, positions and values must be written before the
 * skill object is switched on.
 */
#include "arena/heroes/SkillRelays.h"

#include "arena/heroes/ActionRelays.h"
#include "arena/heroes/PhotonPlayerSpawner.h"
#include "arena/heroes/PhotonViewInstances.h"
#include "arena/heroes/RelayWire.h"
#include "battle/skills/DeathStrikeSkill.h"
#include "battle/skills/DevilFurySkill.h"
#include "battle/skills/HeavenDecimationSkill.h"
#include "battle/skills/MeteorSkill.h"
#include "battle/skills/PotionSkills.h"
#include "battle/skills/TripleShotSkill.h"
#include "core/rules/OfflineGameService.h"
#include "platform/base/Log.h"

namespace quellmor {
namespace {

/// More values than any skill has or arrows than any arena has heroes: such a call is nobody's.
constexpr std::size_t MostListed = 32;

// The sending client is left out because it has already played the skill; otherwise the owner
// would replay its own cast with isMine cleared.
void Send(Component& relay, std::string_view name, RoomValue::Array args = {}) {
    relay.Owner().Require<PhotonView>().Rpc(std::string(name), RoomTarget::Others, std::move(args));
}

/// Plays the skill object again from its start, as another player's.
void Replay(SkillBehavior& skill) {
    skill.isMine = false;
    Object& object = skill.Owner();
    // A skill still on from its last cast is switched off first, so that switching it on is a real
    // change and starts it over.
    if (object.Active()) object.SetActive(false);
    object.SetActive(true);
    Log::Info("[Multiplayer] {} replayed as another player's", skill.skillId);
}

const RoomValue::Array& Listed(const RoomValue::Array& args, std::size_t at) {
    const RoomValue::Array& list = Wire::List(args, at);
    // A list of 32 passes and one of 33 is refused before its entries are converted; the throw
    // ends in OnRelayCall, which drops the call.
    if (list.size() > MostListed) throw RoomValueError("a list of " + std::to_string(list.size()));
    return list;
}

}  // namespace

void DeathStrikeSkillRpc::OnCreate() {
    // Hooking waits for this event because each respawn makes a new copy with its own skill
    // objects, and a hook on the old ones would fall silent.
    photonPlayerSpawner->onPlayerCopyCreated.Add(*this, &DeathStrikeSkillRpc::Bind);
    OnRelayCall(*this, DeathStrikeRpcName, [this](const RoomValue::Array& args) {
        Wire::Count(args, 1);
        DeathStrikeRpc(Wire::Position(args, 0));
    });
}

void DeathStrikeSkillRpc::Bind(PlayerAI&) {
    // The spawner has cached the copy's parts before it raises the event, so a null here means
    // there is no such skill to relay.
    if (DeathStrikeSkill* skill = photonPlayerSpawner->deathStrikeSkill.Get())
        skill->onEnabled.Add(*this, &DeathStrikeSkillRpc::SendRpc);
}

void DeathStrikeSkillRpc::SendRpc(Vec2 hitPosition) {
    if (photonPlayerSpawner->IsAlive()) Send(*this, DeathStrikeRpcName, {ToRoomVector(hitPosition)});
}

void DeathStrikeSkillRpc::DeathStrikeRpc(Vec2 hitPosition) {
    DeathStrikeSkill* skill = photonPlayerSpawner->deathStrikeSkill.Get();
    // The copy here can fall while the message is on its way, so its life is checked again on
    // arrival and a late cast is dropped.
    if (!photonPlayerSpawner->IsAlive() || !skill) return;
    skill->hitPosition = hitPosition;
    Replay(*skill);
}

void DevilFurySkillRpc::OnCreate() {
    photonPlayerSpawner->onPlayerCopyCreated.Add(*this, &DevilFurySkillRpc::Bind);
    OnRelayCall(*this, DevilFuryRpcName, [this](const RoomValue::Array& args) {
        Wire::Count(args, 1);
        DevilFuryRpc(Wire::Float(args, 0));
    });
}

void DevilFurySkillRpc::Bind(PlayerAI&) {
    if (DevilFurySkill* skill = photonPlayerSpawner->devilFurySkill.Get())
        skill->onEnabled.Add(*this, &DevilFurySkillRpc::SendRpc);
}

void DevilFurySkillRpc::SendRpc(float duration) {
    if (photonPlayerSpawner->IsAlive()) Send(*this, DevilFuryRpcName, {duration});
}

void DevilFurySkillRpc::DevilFuryRpc(float duration) {
    DevilFurySkill* skill = photonPlayerSpawner->devilFurySkill.Get();
    if (!photonPlayerSpawner->IsAlive() || !skill) return;
    skill->duration = duration;
    Replay(*skill);
}

void HeavenDecimationSkillRpc::OnCreate() {
    photonPlayerSpawner->onPlayerCopyCreated.Add(*this, &HeavenDecimationSkillRpc::Bind);
    OnRelayCall(*this, HeavenDecimationRpcName, [this](const RoomValue::Array& args) {
        Wire::Count(args, 1);
        HeavenDecimationRpc(Wire::Int(args, 0));
    });
}

void HeavenDecimationSkillRpc::Bind(PlayerAI&) {
    HeavenDecimationSkill* skill = photonPlayerSpawner->heavenDecimationSkill.Get();
    if (!skill) return;
    skill->onEnabled.Add(*this, &HeavenDecimationSkillRpc::SendRpc);
    // Each cast plays on a fresh throw made by the blueprint, not on the skill object itself, so each throw is
    // told too. A throw replayed for another player is not its own and tells nothing.
    skill->blueprint = [build = skill->blueprint, relay = Handle<HeavenDecimationSkillRpc>(*this)](Object& object) {
        // The earlier blueprint runs first, since the component looked up next comes from it. The
        // relay is held by a handle, so a throw made after the relay is gone is simply left
        // unhooked.
        build(object);
        if (auto* thrown = object.Get<HeavenDecimationSkill>(); thrown && relay)
            thrown->onEnabled.Add(*relay, &HeavenDecimationSkillRpc::SendRpc);
    };
}

void HeavenDecimationSkillRpc::SendRpc(BaseCharacter* target) {
    if (!OfflineGameService::IsAlive(target) || !photonPlayerSpawner->IsAlive()) return;
    // The target goes out as a view id, since a pointer or a local identity means nothing on
    // another client.
    Send(*this, HeavenDecimationRpcName, {photonPlayerSpawner->photonViewInstances->ViewIdOf(*target)});
}

void HeavenDecimationSkillRpc::HeavenDecimationRpc(std::int32_t targetViewId) {
    PhotonPlayerSpawner& spawner = *photonPlayerSpawner;
    HeavenDecimationSkill* skill = spawner.heavenDecimationSkill.Get();
    if (!spawner.IsAlive() || !skill) return;
    // Resolved before any field is written, so an unknown id throws with the skill untouched. A
    // known id whose copy is gone gives null, which is passed on as the target.
    BaseCharacter* target = Wire::Character(*spawner.photonViewInstances, targetViewId);
    skill->isMine = false;
    skill->target = target;
    // The hammer flies in the field, on a throw of its own, as the owner's does.
    Object& thrown = spawner.playerAI->Owner().Parent()->Spawn(skill->blueprint);
    // The throw hangs under the hero's parent and not under the hero, so it has to be put at the
    // skill's world position explicitly.
    thrown.SetWorldPosition(skill->Owner().WorldPosition());
    auto& copy = thrown.Require<HeavenDecimationSkill>();
    // The throw is a separate component from the skill and needs its own marker, target and
    // definition before SetActive starts it. The blueprint has hooked it to SendRpc as well, and
    // the cleared isMine is what keeps the replay from being relayed again.
    copy.isMine = false;
    copy.target = target;
    copy.definition = skill->definition;
    thrown.SetActive(true);
    Log::Info("[Multiplayer] {} replayed as another player's", skill->skillId);
}

void MeteorSkillRpc::OnCreate() {
    photonPlayerSpawner->onPlayerCopyCreated.Add(*this, &MeteorSkillRpc::Bind);
    OnRelayCall(*this, MeteorRpcName, [this](const RoomValue::Array& args) {
        Wire::Count(args, 1);
        std::vector<Vec2> positions;
        // The positions are read into a local list first, so one bad entry, say the third of five,
        // drops the whole call before the skill is touched.
        for (const RoomValue& position : Listed(args, 0)) positions.push_back(Wire::Position(position));
        MeteorRpc(positions);
    });
}

void MeteorSkillRpc::Bind(PlayerAI&) {
    if (MeteorSkill* skill = photonPlayerSpawner->meteorSkill.Get())
        skill->onEnabled.Add(*this, &MeteorSkillRpc::SendRpc);
}

void MeteorSkillRpc::SendRpc(const std::vector<Vec2>& enemyPositions) {
    if (!photonPlayerSpawner->IsAlive() || enemyPositions.empty()) return;
    RoomValue::Array positions;
    for (const Vec2 position : enemyPositions) positions.emplace_back(ToRoomVector(position));
    // The positions travel as one list, so three enemies still make a single argument and pass the
    // receiver's Count of 1.
    Send(*this, MeteorRpcName, {std::move(positions)});
}

void MeteorSkillRpc::MeteorRpc(const std::vector<Vec2>& enemyPositions) {
    MeteorSkill* skill = photonPlayerSpawner->meteorSkill.Get();
    if (!photonPlayerSpawner->IsAlive() || !skill) return;
    skill->enemies.clear();
    skill->enemyPositions = enemyPositions;
    Replay(*skill);
}

void TripleShotSkillRpc::OnCreate() {
    photonPlayerSpawner->onPlayerCopyCreated.Add(*this, &TripleShotSkillRpc::Bind);
    OnRelayCall(*this, TripleShotRpcName, [this](const RoomValue::Array& args) {
        Wire::Count(args, 2);
        std::vector<float> values;
        const RoomValue::Array& listed = Listed(args, 1);
        for (std::size_t i = 0; i < listed.size(); ++i) values.push_back(Wire::Float(listed, i));
        TripleShotRpc(Wire::Int(args, 0), values);
    });
}

void TripleShotSkillRpc::Bind(PlayerAI&) {
    if (TripleShotSkill* skill = photonPlayerSpawner->tripleShotSkill.Get())
        skill->onEnabled.Add(*this, &TripleShotSkillRpc::SendRpc);
}

// An archer whose target fell before the bow was drawn shoots at nothing, which the others need not see.
void TripleShotSkillRpc::SendRpc(BaseCharacter* target, const std::vector<float>& abilityValues) {
    // A missing target stops the call, but one that is dead and still present is relayed, unlike
    // in HeavenDecimationSkillRpc.
    if (!photonPlayerSpawner->IsAlive() || !target) return;
    RoomValue::Array values(abilityValues.begin(), abilityValues.end());
    Send(*this, TripleShotRpcName,
         {photonPlayerSpawner->photonViewInstances->ViewIdOf(*target), std::move(values)});
}

void TripleShotSkillRpc::TripleShotRpc(std::int32_t targetViewId, const std::vector<float>& abilityValues) {
    PhotonPlayerSpawner& spawner = *photonPlayerSpawner;
    TripleShotSkill* skill = spawner.tripleShotSkill.Get();
    if (!spawner.IsAlive() || !skill) return;
    // An unknown id throws in this line, before the target or the values are replaced and before
    // the skill is started.
    skill->target = Wire::Character(*spawner.photonViewInstances, targetViewId);
    skill->abilityValues = abilityValues;
    Replay(*skill);
}

void PotionSkillRpc::OnCreate() {
    playerSpawner->onPlayerCopyCreated.Add(*this, &PotionSkillRpc::Bind);
    OnRelayCall(*this, UseHealthPotionRpcName, [this](const RoomValue::Array& args) {
        Wire::Count(args, 0);
        UseHealthPotionRpc();
    });
    OnRelayCall(*this, UseEnergyPotionRpcName, [this](const RoomValue::Array& args) {
        Wire::Count(args, 0);
        UseEnergyPotionRpc();
    });
}

void PotionSkillRpc::Bind(PlayerAI&) {
    if (HealthPotionSkill* potion = playerSpawner->healthPotionSkill.Get())
        potion->onEnable.Add(*this, &PotionSkillRpc::SendHealthPotionUsedRpc);
    if (EnergyPotionSkill* potion = playerSpawner->energyPotionSkill.Get())
        potion->onEnable.Add(*this, &PotionSkillRpc::SendEnergyPotionUsedRpc);
}

void PotionSkillRpc::SendHealthPotionUsedRpc() {
    Send(*this, UseHealthPotionRpcName);
}

void PotionSkillRpc::SendEnergyPotionUsedRpc() {
    Send(*this, UseEnergyPotionRpcName);
}

void PotionSkillRpc::UseHealthPotionRpc() {
    // The call carries no amount, so the replay runs with whatever the copy's own potion already
    // holds.
    if (HealthPotionSkill* potion = playerSpawner->healthPotionSkill.Get(); potion && playerSpawner->IsAlive())
        Replay(*potion);
}

void PotionSkillRpc::UseEnergyPotionRpc() {
    if (EnergyPotionSkill* potion = playerSpawner->energyPotionSkill.Get(); potion && playerSpawner->IsAlive())
        Replay(*potion);
}

}  // namespace quellmor
