#pragma once

#include "battle/fighters/BaseCharacter.h"
#include "presentation/tween/GameAnimation.h"

namespace quellmor {

/// Now and then a monster drops something of its own as it falls, once at most.
class MonsterLoot final : public Component {
public:
    Handle<BaseCharacter> monsterCharacter;
    /// The configuration's chance replaces this when it is enabled.
    float probability = 0.01f;
    ObjectTemplate loot;

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate(float) override { _position = Owner().WorldPosition(); }

private:
    void OnAliveStatusChanged(AliveStatus status);

    TransitionStatus _status = TransitionStatus::Idle;
    Vec2 _position;
};

/// What each monster's template gets: the drop of a resource for the exchange. Bosses drop through their own
/// reward.
void AddMonsterLoot(Object& monster, BaseCharacter& fighter);

}  // namespace quellmor
