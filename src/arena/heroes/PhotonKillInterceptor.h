#pragma once

#include <cstdint>
#include <string_view>

#include "battle/combat/HitResult.h"
#include "platform/engine/Component.h"

namespace quellmor {

class PhotonPlayerSpawner;

/// Tells every client of each kill made by the local hero: `onPlayerKilled` fires once per kill on every client,
/// on the attacker's avatar.
class PhotonKillInterceptor final : public Component {
public:
    static constexpr std::string_view KillResultRpcName = "KillResultRpc";

    Handle<PhotonPlayerSpawner> playerSpawner;
    /// The attacker's and the defender's avatar view ids.
    Event<std::int32_t, std::int32_t> onPlayerKilled;

    /// The rules service's kill hook.
    void OnKill(const KillResult& kill);
    void KillResultRpc(std::int32_t attackerViewId, std::int32_t defenderViewId);

    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace quellmor
