#pragma once

#include <cstdint>
#include <optional>

#include "battle/combat/HitResult.h"
#include "platform/engine/Component.h"
#include "platform/rooms/RoomValue.h"

namespace quellmor {

class PhotonPlayerSpawner;
class PhotonViewInstances;

/// The content of the `Hit` event: a blow resolved on its attacker's client.
struct HitMessage {
    float damage = 0;
    bool isHit = false;
    bool isCrit = false;
    bool isBlock = false;
    std::int32_t attackerViewId = 0;
    std::int32_t defenderViewId = 0;

    RoomValue ToRoomValue() const;
    /// None for anything but the six typed values, a damage that is not finite or a negative one.
    static std::optional<HitMessage> Read(const RoomValue& content);
};

/// Enabled on the local player's avatar only. It scales the local hero's blows by the arena damage bonus, tells
/// the other players of each, and applies the blows that they tell of.
class PhotonHitInterceptor final : public Component {
public:
    static constexpr std::uint8_t HitEventCode = 3;

    Handle<PhotonViewInstances> photonViewInstances;

    /// The rules service's hit hook: the local hero's blows are scaled and sent, others pass unchanged.
    HitResult OnHit(const HitResult& result);
    /// The room's raised events; only `Hit` counts.
    void OnEvent(std::uint8_t code, const RoomValue& content, int senderActor);
    float DamageMultiplier() const { return _damageMultiplier; }

    void OnEnable() override;
    void OnDisable() override;

private:
    Handle<PhotonPlayerSpawner> _playerSpawner;
    float _damageMultiplier = 1;
};

}  // namespace quellmor
