/*
 * Mirrors the basic attacks, steps and stops of an avatar's hero on the other clients. When the
 * spawner makes a hero, Bind hooks the send methods to that hero's actions, and each raised event
 * becomes a call on the avatar's view. On the receiving side the handlers registered in OnCreate
 * unpack the arguments and play the same action on the copy there. Sender and receiver both skip a
 * hero that is not alive, and both must agree on the number and order of the arguments.
 */
#include "arena/heroes/ActionRelays.h"

#include "arena/heroes/PhotonPlayerSpawner.h"
#include "arena/heroes/PhotonViewInstances.h"
#include "arena/heroes/RelayWire.h"
#include "battle/actions/AutoAttackAction.h"
#include "battle/actions/AutoMoveAction.h"

namespace quellmor {

void AutoAttackActionRpc::OnCreate() {
    // Each respawn makes a new hero with new action objects, so the binding hangs on the spawner's
    // event instead of being done once here.
    photonPlayerSpawner->onPlayerCopyCreated.Add(*this, &AutoAttackActionRpc::Bind);
    OnRelayCall(*this, AutoAttackRpcName, [this](const RoomValue::Array& args) {
        Wire::Count(args, 1);
        AutoAttackRpc(Wire::Int(args, 0));
    });
}

void AutoAttackActionRpc::Bind(PlayerAI&) {
    if (AutoAttackAction* attack = photonPlayerSpawner->autoAttackAction.Get())
        attack->onAutoAttack.Add(*this, &AutoAttackActionRpc::SendRpc);
}

void AutoAttackActionRpc::SendRpc(BaseCharacter& target) {
    if (!photonPlayerSpawner->IsAlive()) return;
    // A pointer means nothing on another client, so the target travels as its view id and is
    // looked up again on arrival.
    const std::int32_t targetViewId = photonPlayerSpawner->photonViewInstances->ViewIdOf(target);
    Owner().Require<PhotonView>().Rpc(std::string(AutoAttackRpcName), RoomTarget::Others, {targetViewId});
}

void AutoAttackActionRpc::AutoAttackRpc(std::int32_t targetViewId) {
    PhotonPlayerSpawner& spawner = *photonPlayerSpawner;
    if (!spawner.IsAlive() || !spawner.autoAttackAction) return;
    // An id that leads to no character here drops the whole attack, since there is nobody to aim
    // it at.
    if (BaseCharacter* target = Wire::Character(*spawner.photonViewInstances, targetViewId))
        spawner.autoAttackAction->AutoAttack(false, *target);
}

void AutoMoveActionRpc::OnCreate() {
    photonPlayerSpawner->onPlayerCopyCreated.Add(*this, &AutoMoveActionRpc::Bind);
    OnRelayCall(*this, AutoMoveRpcName, [this](const RoomValue::Array& args) {
        Wire::Count(args, 3);
        AutoMoveRpc(Wire::Position(args, 0), Wire::Direction(args, 1), Wire::Long(args, 2));
    });
    OnRelayCall(*this, StandRpcName, [this](const RoomValue::Array& args) {
        Wire::Count(args, 2);
        // A stop carries its direction first and its position second, the reverse of a step;
        // SendStandRpc packs them in the same order.
        StandRpc(Wire::Direction(args, 0), Wire::Position(args, 1));
    });
}

void AutoMoveActionRpc::Bind(PlayerAI&) {
    if (AutoMoveAction* move = photonPlayerSpawner->autoMoveAction.Get()) {
        move->onMoveEventV2.Add(*this, &AutoMoveActionRpc::SendRpc);
        move->onStandEventV2.Add(*this, &AutoMoveActionRpc::SendStandRpc);
    }
}

void AutoMoveActionRpc::SendRpc(Vec2 destination, CharacterDirection direction,
                                std::int64_t transitionEndTimeMillis) {
    if (!photonPlayerSpawner->IsAlive()) return;
    Owner().Require<PhotonView>().Rpc(
        std::string(AutoMoveRpcName), RoomTarget::Others,
        {ToRoomVector(destination), static_cast<std::int32_t>(direction), transitionEndTimeMillis});
}

void AutoMoveActionRpc::SendStandRpc(CharacterDirection direction, Vec2 position) {
    if (!photonPlayerSpawner->IsAlive()) return;
    Owner().Require<PhotonView>().Rpc(std::string(StandRpcName), RoomTarget::Others,
                                      {static_cast<std::int32_t>(direction), ToRoomVector(position)});
}

void AutoMoveActionRpc::AutoMoveRpc(Vec2 destination, CharacterDirection direction,
                                    std::int64_t transitionEndTimeMillis) {
    PhotonPlayerSpawner& spawner = *photonPlayerSpawner;
    // The action is tested as well as the life, because CacheParts leaves its handle empty for a
    // hero built without one.
    if (spawner.IsAlive() && spawner.autoMoveAction)
        spawner.autoMoveAction->AutoMove(destination, direction, transitionEndTimeMillis);
}

void AutoMoveActionRpc::StandRpc(CharacterDirection direction, Vec2 position) {
    PhotonPlayerSpawner& spawner = *photonPlayerSpawner;
    if (spawner.IsAlive() && spawner.autoMoveAction) spawner.autoMoveAction->Stand(direction, position);
}

}  // namespace quellmor
