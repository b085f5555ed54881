#pragma once

#include <cstdint>
#include <string_view>

#include "battle/fighters/BaseCharacter.h"
#include "platform/rooms/RoomValue.h"

namespace quellmor {

class PhotonPlayerSpawner;

/// Relays the own hero's basic attacks; the copies play them without the blow.
class AutoAttackActionRpc final : public Component {
public:
    static constexpr std::string_view AutoAttackRpcName = "AutoAttackRpc";

    Handle<PhotonPlayerSpawner> photonPlayerSpawner;

    void SendRpc(BaseCharacter& target);
    void AutoAttackRpc(std::int32_t targetViewId);

    void OnCreate() override;

private:
    void Bind(PlayerAI& copy);
};

/// Relays the own hero's steps and stops.
class AutoMoveActionRpc final : public Component {
public:
    static constexpr std::string_view AutoMoveRpcName = "AutoMoveRpc";
    static constexpr std::string_view StandRpcName = "StandRpc";

    Handle<PhotonPlayerSpawner> photonPlayerSpawner;

    void SendRpc(Vec2 destination, CharacterDirection direction, std::int64_t transitionEndTimeMillis);
    void SendStandRpc(CharacterDirection direction, Vec2 position);
    void AutoMoveRpc(Vec2 destination, CharacterDirection direction, std::int64_t transitionEndTimeMillis);
    void StandRpc(CharacterDirection direction, Vec2 position);

    void OnCreate() override;

private:
    void Bind(PlayerAI& copy);
};

/// Positions travel as three floats.
RoomVector ToRoomVector(Vec2 position);
Vec2 FromRoomVector(const RoomVector& vector);
/// A direction number; throws for one that is no direction.
CharacterDirection ReadDirection(const RoomValue& value);

}  // namespace quellmor
