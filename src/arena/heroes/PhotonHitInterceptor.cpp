/*
 * Shares blows between clients so that each is resolved once, by the attacker's owner. Going out,
 * OnHit scales a blow of the local hero, raises it as an event for the others and hands the scaled
 * result back to the rules. Coming in, OnEvent decodes the message, checks that the sender owns
 * the attacker, finds both heroes by view id and has the rules perform the hit. Both hooks live
 * from OnEnable to OnDisable.
 */
#include "arena/heroes/PhotonHitInterceptor.h"

#include <cmath>

#include "arena/connection/PhotonEvents.h"
#include "arena/heroes/PhotonPlayer.h"
#include "arena/heroes/PhotonPlayerSpawner.h"
#include "arena/heroes/PhotonViewInstances.h"
#include "arena/network/PhotonNetwork.h"
#include "core/rules/OfflineGameService.h"
#include "platform/base/Log.h"

namespace quellmor {
namespace {

// The header repeats the event number rather than include the list of events; this stops the build
// if the two drift apart.
static_assert(PhotonHitInterceptor::HitEventCode == PhotonEvents::Hit);

// Asks whether the id was ever mapped, not whether its hero still exists, so OnEvent can tell a
// wrong id from a fallen hero.
bool Mapped(const PhotonViewInstances& maps, std::int32_t viewId) {
    return maps.ViewIdToCharacterMap.contains(viewId);
}

}  // namespace

RoomValue HitMessage::ToRoomValue() const {
    // Read takes the values by position and exact type, so a change of order or type here must be
    // made there too.
    return RoomValue::Array{damage, isHit, isCrit, isBlock, attackerViewId, defenderViewId};
}

std::optional<HitMessage> HitMessage::Read(const RoomValue& content) {
    if (!content.Is<RoomValue::Array>()) return std::nullopt;
    const RoomValue::Array& values = content.As<RoomValue::Array>();
    if (values.size() != 6 || !values[0].Is<float>() || !values[1].Is<bool>() || !values[2].Is<bool>() ||
        !values[3].Is<bool>() || !values[4].Is<std::int32_t>() || !values[5].Is<std::int32_t>())
        return std::nullopt;
    const float damage = values[0].As<float>();
    // NaN and infinity fail the first test and -1 the second; 0 passes, as a missed blow may carry
    // no damage.
    if (!std::isfinite(damage) || damage < 0) return std::nullopt;
    return HitMessage{damage,
                      values[1].As<bool>(),
                      values[2].As<bool>(),
                      values[3].As<bool>(),
                      values[4].As<std::int32_t>(),
                      values[5].As<std::int32_t>()};
}

void PhotonHitInterceptor::OnEnable() {
    OfflineGameService& rules = OfflineGameService::Instance(*this);
    rules.OnHitInterceptor.Add(*this, &PhotonHitInterceptor::OnHit);
    // The bonus is a percentage: 0 gives a factor of 1 and 100 gives 2. It is read once here, so a
    // later change of the bonus counts only after the component is enabled again.
    _damageMultiplier = 1 + rules.GetPvpDamageMultiplier() / 100;
    _playerSpawner = Owner().Get<PhotonPlayerSpawner>();
    PhotonNetwork::Instance(*this).onEvent.Add(*this, &PhotonHitInterceptor::OnEvent);
}

void PhotonHitInterceptor::OnDisable() {
    if (OfflineGameService* rules = GetScene().Find<OfflineGameService>()) rules->OnHitInterceptor.Remove(*this);
    if (PhotonNetwork* network = GetScene().Find<PhotonNetwork>()) network->onEvent.Remove(*this);
}

HitResult PhotonHitInterceptor::OnHit(const HitResult& result) {
    if (!_playerSpawner || !result.attacker || !result.defender || !_playerSpawner->IsMine(*result.attacker))
        return result;
    HitResult scaled = result;
    // Scaled before the message is built, so that the others receive the final damage and OnEvent
    // need not know the sender's bonus.
    scaled.damage *= _damageMultiplier;
    const HitMessage message{scaled.damage,
                             scaled.isHit,
                             scaled.isCrit,
                             scaled.isBlock,
                             photonViewInstances->ViewIdOf(*scaled.attacker),
                             photonViewInstances->ViewIdOf(*scaled.defender)};
    PhotonNetwork::Instance(*this).RaiseEvent(HitEventCode, message.ToRoomValue(), RoomTarget::Others);
    // The rules here go on with the same damage that was sent, which keeps both sides' health in
    // step.
    return scaled;
}

void PhotonHitInterceptor::OnEvent(std::uint8_t code, const RoomValue& content, int senderActor) {
    if (code != HitEventCode) return;
    const std::optional<HitMessage> hit = HitMessage::Read(content);
    if (!hit) {
        Log::Warning("[PhotonHitInterceptor] Dropped a malformed Hit from actor {}", senderActor);
        return;
    }
    // Only the attacker's owner resolves its blows.
    const PhotonView* attackerView = PhotonNetwork::Instance(*this).Find(hit->attackerViewId);
    // Owning the view is not enough: it must also be a hero's avatar, since an actor may own views
    // made from other prefabs.
    if (!attackerView || attackerView->ownerActor != senderActor ||
        attackerView->prefab != PhotonPlayerResourceName) {
        Log::Warning("[PhotonHitInterceptor] Dropped a Hit from actor {} for the view {}, which is not theirs",
                     senderActor, hit->attackerViewId);
        return;
    }
    if (!Mapped(*photonViewInstances, hit->attackerViewId) || !Mapped(*photonViewInstances, hit->defenderViewId)) {
        Log::Warning("[PhotonHitInterceptor] Dropped a Hit between unknown views {} and {}", hit->attackerViewId,
                     hit->defenderViewId);
        return;
    }
    // A hero that fell here leaves no copy until it comes back; a blow on its way by it or at it is spent.
    BaseCharacter* attacker = photonViewInstances->CharacterOf(hit->attackerViewId);
    BaseCharacter* defender = photonViewInstances->CharacterOf(hit->defenderViewId);
    if (!attacker || !defender) return;
    // A late blow at a hero that has already fallen here is dropped, so it cannot be struck down
    // twice.
    if (!OfflineGameService::IsAlive(defender)) return;
    OfflineGameService::Instance(*this).PerformHit(
        HitResult{hit->damage, hit->isHit, hit->isCrit, hit->isBlock, *attacker, *defender});
}

}  // namespace quellmor
