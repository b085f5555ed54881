#include "arena/heroes/PhotonKillInterceptor.h"

#include <fmt/format.h>

#include "arena/heroes/PhotonPlayerSpawner.h"
#include "arena/heroes/PhotonViewInstances.h"
#include "arena/heroes/RelayWire.h"
#include "core/rules/OfflineGameService.h"

namespace quellmor {

void PhotonKillInterceptor::OnCreate() {
    OfflineGameService::Instance(*this).OnKillInterceptor.Add(*this, &PhotonKillInterceptor::OnKill);
    OnRelayCall(*this, KillResultRpcName, [this](const RoomValue::Array& args) {
        Wire::Count(args, 2);
        const std::int32_t attacker = Wire::Int(args, 0);
        // The owner tells of its own hero's kills, on its own avatar: any other attacker is not theirs to report.
        if (const int own = Owner().Require<PhotonView>().viewId; attacker != own)
            throw RoomValueError(fmt::format("the attacker {} is not the avatar {}", attacker, own));
        KillResultRpc(attacker, Wire::Int(args, 1));
    });
}

void PhotonKillInterceptor::OnDestroy() {
    if (OfflineGameService* rules = GetScene().Find<OfflineGameService>()) rules->OnKillInterceptor.Remove(*this);
}

void PhotonKillInterceptor::OnKill(const KillResult& kill) {
    if (!playerSpawner || !kill.attacker || !kill.defender || !playerSpawner->IsMine(*kill.attacker)) return;
    const PhotonViewInstances& maps = *playerSpawner->photonViewInstances;
    const std::int32_t attacker = maps.ViewIdOf(*kill.attacker);
    const std::int32_t defender = maps.ViewIdOf(*kill.defender);
    Owner().Require<PhotonView>().Rpc(std::string(KillResultRpcName), RoomTarget::Others, {attacker, defender});
    onPlayerKilled.Raise(attacker, defender);
}

void PhotonKillInterceptor::KillResultRpc(std::int32_t attackerViewId, std::int32_t defenderViewId) {
    // The killer's owner has the word. A hero that still stands here, its health seen a little differently,
    // falls too: otherwise it would strike on until it comes back, at a copy that the others have taken away.
    if (playerSpawner && playerSpawner->photonViewInstances) {
        const auto& known = playerSpawner->photonViewInstances->ViewIdToCharacterMap;
        const auto found = known.find(defenderViewId);
        if (BaseCharacter* defender = found == known.end() ? nullptr : found->second.Get();
            OfflineGameService::IsAlive(defender)) {
            defender->stats.health = 0;
            defender->onHealthChanged.Raise(defender->stats.health);
            defender->stats.status = AliveStatus::Dead;
            defender->onAliveStatusChanged.Raise(AliveStatus::Dead);
        }
    }
    onPlayerKilled.Raise(attackerViewId, defenderViewId);
}

}  // namespace quellmor
