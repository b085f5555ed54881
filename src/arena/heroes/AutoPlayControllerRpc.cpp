/*
 * Keeps the auto-skill switch of one hero the same on all clients: SendAutoPlay publishes it,
 * applies it here and calls the others, where AutoPlayRpc applies it to their copy.
 */
#include "arena/heroes/AutoPlayControllerRpc.h"

#include "arena/heroes/PhotonPlayerSpawner.h"
#include "arena/heroes/RelayWire.h"
#include "arena/network/PhotonNetwork.h"
#include "arena/properties/PhotonUtil.h"

namespace quellmor {
namespace {

void Apply(PhotonPlayerSpawner& spawner, bool isOn) {
    spawner.TemplateSettings().autoUseSkills = isOn;
    // Another player's hero points at the spawner's _copySettings, not at its template settings,
    // so writing the template alone would not reach the living hero.
    if (PlayerAI* copy = spawner.playerAI.Get(); copy && copy->autoBattleSettings)
        copy->autoBattleSettings->autoUseSkills = isOn;
}

}  // namespace

void AutoPlayControllerRpc::OnCreate() {
    OnRelayCall(*this, AutoPlayRpcName, [this](const RoomValue::Array& args) {
        Wire::Count(args, 1);
        AutoPlayRpc(Wire::Bool(args, 0));
    });
}

// Published again first, so that a hero that is made later, such as after a respawn, starts with the switch.
void AutoPlayControllerRpc::SendAutoPlay(bool isOn) {
    PhotonNetwork& network = PhotonNetwork::Instance(*this);
    const Room* room = network.CurrentRoom();
    const RoomPlayer* local = room ? room->Find(network.LocalActor()) : nullptr;
    if (network.client && local) {
        AutoBattleSettings published = PhotonUtil::GetAutoBattleSettings(*local);
        // Starts from what is already published, so that one switch changes and the player's other
        // settings stay as they were.
        published.autoUseSkills = isOn;
        PhotonUtil::SetAutoBattleSettings(*network.client, local->actor, published);
    }
    Apply(*playerSpawner, isOn);
    Owner().Require<PhotonView>().Rpc(std::string(AutoPlayRpcName), RoomTarget::Others, {isOn});
}

void AutoPlayControllerRpc::AutoPlayRpc(bool isOn) {
    Apply(*playerSpawner, isOn);
}

}  // namespace quellmor
