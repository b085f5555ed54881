#pragma once

#include <string>
#include <vector>

#include "battle/actions/CharacterAction.h"

namespace quellmor {

class BaseProjectile;

/// The timed basic attack: it plays the attack animation when the interval is over, and the blow lands on the
/// clip's "Hit", or where a shot or a spell arrives.
class AutoAttackAction final : public CharacterAction {
public:
    /// The default, the archer's and the wizard's.
    std::vector<std::string> hitClipNames{"SwordHit", "ArrowHit", "MagicHit"};
    Handle<BaseCharacter> baseCharacter;
    /// Shot to the left and the right, cast to the left and the right.
    std::vector<ObjectTemplate> projectiles;
    /// Raised for each attack that this device starts.
    Event<BaseCharacter&> onAutoAttack;

    bool ShouldPlay(CharacterActionContext& context) override;
    void PlayFrame(CharacterActionContext& context) override;
    bool IsCompleted(CharacterActionContext& context) override;

    /// Replays a relayed attack when isMine is false: the animation without the blow.
    void AutoAttack(bool isMine, BaseCharacter& target);
    void ThrowProjectile(BaseProjectile& projectile);
    void OnAnimationEvent(std::string_view eventName);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Throw(const ObjectTemplate& projectile);
    void Strike(BaseCharacter& target);

    float _attackInterval = 0;
    Handle<BaseCharacter> _target;
    bool _isMine = false;
};

}  // namespace quellmor
