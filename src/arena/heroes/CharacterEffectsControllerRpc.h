#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "battle/fighters/BaseCharacter.h"

namespace quellmor {

class PhotonView;
class PhotonViewInstances;

/// Carries the buffs and debuffs that the local hero's blows start to the other clients, which apply them to
/// their copies with the sender's times.
class CharacterEffectsControllerRpc final : public Component {
public:
    static constexpr std::string_view EnablePositiveEffectRpcName = "EnablePositiveEffectRpc";
    static constexpr std::string_view EnableNegativeEffectRpcName = "EnableNegativeEffectRpc";

    Handle<PhotonView> photonView;
    Handle<PhotonViewInstances> viewInstances;

    /// The rules service's effect hook; only the relay of the local player's avatar sends.
    void OnEffectTriggered(bool isPositive, BaseCharacter& target, const CharacterEffect& effect);
    void EnablePositiveEffectRpc(std::int32_t targetViewId, const std::string& effectJson);
    void EnableNegativeEffectRpc(std::int32_t targetViewId, const std::string& effectJson);

    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace quellmor
