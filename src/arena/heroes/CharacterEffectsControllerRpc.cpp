/*
 * Relays effects between clients as JSON. The rules service's hook calls OnEffectTriggered, which
 * picks one of two calls by the effect's sign and sends the target's view id with the effect. A
 * receiver parses the text, finds its copy of the target and raises the matching event on it.
 */
#include "arena/heroes/CharacterEffectsControllerRpc.h"

#include "arena/heroes/PhotonViewInstances.h"
#include "arena/heroes/RelayWire.h"
#include "core/rules/OfflineGameService.h"
#include "platform/json/Records.h"

namespace quellmor {
namespace {

CharacterEffect ReadEffect(const std::string& text) {
    try {
        return FromJsonText<CharacterEffect>(text);
    } catch (const JsonError& error) {
        // Turned into the error that the relays use for bad arguments, so that unreadable JSON and
        // a wrong argument type look the same to whoever handles the call.
        throw RoomValueError(std::string("an effect that cannot be read: ") + error.what());
    }
}

}  // namespace

void CharacterEffectsControllerRpc::OnCreate() {
    if (!photonView) photonView = Owner().Require<PhotonView>();
    if (!viewInstances) viewInstances = Owner().Require<PhotonViewInstances>();
    OfflineGameService::Instance(*this).OnEffectTriggerInterceptor.Add(
        *this, &CharacterEffectsControllerRpc::OnEffectTriggered);
    OnRelayCall(*this, EnablePositiveEffectRpcName, [this](const RoomValue::Array& args) {
        Wire::Count(args, 2);
        EnablePositiveEffectRpc(Wire::Int(args, 0), Wire::Text(args, 1));
    });
    OnRelayCall(*this, EnableNegativeEffectRpcName, [this](const RoomValue::Array& args) {
        Wire::Count(args, 2);
        EnableNegativeEffectRpc(Wire::Int(args, 0), Wire::Text(args, 1));
    });
}

void CharacterEffectsControllerRpc::OnDestroy() {
    // Looked up with Find and tested, because the rules service may already be gone when the scene
    // is taken down.
    if (OfflineGameService* rules = GetScene().Find<OfflineGameService>())
        rules->OnEffectTriggerInterceptor.Remove(*this);
}

void CharacterEffectsControllerRpc::OnEffectTriggered(bool isPositive, BaseCharacter& target,
                                                      const CharacterEffect& effect) {
    // Every avatar registers with the same hook, so without this test one effect would be sent
    // once for each avatar in the scene.
    if (!photonView || !photonView->IsMine()) return;
    const std::int32_t targetViewId = viewInstances->ViewIdOf(target);
    photonView->Rpc(std::string(isPositive ? EnablePositiveEffectRpcName : EnableNegativeEffectRpcName),
                    RoomTarget::Others, {targetViewId, ToJsonText(effect)});
}

void CharacterEffectsControllerRpc::EnablePositiveEffectRpc(std::int32_t targetViewId,
                                                            const std::string& effectJson) {
    // Parsed before the target is looked up, so bad text throws even when the target has no copy
    // here.
    const CharacterEffect effect = ReadEffect(effectJson);
    if (BaseCharacter* copy = Wire::Character(*viewInstances, targetViewId))
        copy->onPositiveEffectTriggered.Raise(effect);
}

void CharacterEffectsControllerRpc::EnableNegativeEffectRpc(std::int32_t targetViewId,
                                                            const std::string& effectJson) {
    const CharacterEffect effect = ReadEffect(effectJson);
    if (BaseCharacter* copy = Wire::Character(*viewInstances, targetViewId))
        copy->onNegativeEffectTriggered.Raise(effect);
}

}  // namespace quellmor
