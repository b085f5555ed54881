#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "battle/fighters/BaseCharacter.h"
#include "platform/rooms/RoomValue.h"

namespace quellmor {

class PhotonPlayerSpawner;

/// Each relay sends what the own hero's skill needs to be replayed, and replays it on the copies with the
/// skill marked as another player's: the sights without the blow, the item or the energy.

class DeathStrikeSkillRpc final : public Component {
public:
    static constexpr std::string_view DeathStrikeRpcName = "DeathStrikeRpc";

    Handle<PhotonPlayerSpawner> photonPlayerSpawner;

    void SendRpc(Vec2 hitPosition);
    void DeathStrikeRpc(Vec2 hitPosition);

    void OnCreate() override;

private:
    void Bind(PlayerAI& copy);
};

class DevilFurySkillRpc final : public Component {
public:
    static constexpr std::string_view DevilFuryRpcName = "DevilFuryRpc";

    Handle<PhotonPlayerSpawner> photonPlayerSpawner;

    void SendRpc(float duration);
    void DevilFuryRpc(float duration);

    void OnCreate() override;

private:
    void Bind(PlayerAI& copy);
};

class HeavenDecimationSkillRpc final : public Component {
public:
    static constexpr std::string_view HeavenDecimationRpcName = "HeavenDecimationRpc";

    Handle<PhotonPlayerSpawner> photonPlayerSpawner;

    void SendRpc(BaseCharacter* target);
    /// Each call throws a hammer of its own, so quick casts fly together.
    void HeavenDecimationRpc(std::int32_t targetViewId);

    void OnCreate() override;

private:
    void Bind(PlayerAI& copy);
};

class MeteorSkillRpc final : public Component {
public:
    static constexpr std::string_view MeteorRpcName = "MeteorRpc";

    Handle<PhotonPlayerSpawner> photonPlayerSpawner;

    void SendRpc(const std::vector<Vec2>& enemyPositions);
    void MeteorRpc(const std::vector<Vec2>& enemyPositions);

    void OnCreate() override;

private:
    void Bind(PlayerAI& copy);
};

class TripleShotSkillRpc final : public Component {
public:
    static constexpr std::string_view TripleShotRpcName = "TripleShotRpc";

    Handle<PhotonPlayerSpawner> photonPlayerSpawner;

    void SendRpc(BaseCharacter* target, const std::vector<float>& abilityValues);
    void TripleShotRpc(std::int32_t targetViewId, const std::vector<float>& abilityValues);

    void OnCreate() override;

private:
    void Bind(PlayerAI& copy);
};

/// Both potions: the copy shows the drink and heals as the owner's hero did, but takes nothing from this
/// player's bag and adds no energy.
class PotionSkillRpc final : public Component {
public:
    static constexpr std::string_view UseHealthPotionRpcName = "UseHealthPotionRpc";
    static constexpr std::string_view UseEnergyPotionRpcName = "UseEnergyPotionRpc";

    Handle<PhotonPlayerSpawner> playerSpawner;

    void SendHealthPotionUsedRpc();
    void SendEnergyPotionUsedRpc();
    void UseHealthPotionRpc();
    void UseEnergyPotionRpc();

    void OnCreate() override;

private:
    void Bind(PlayerAI& copy);
};

}  // namespace quellmor
