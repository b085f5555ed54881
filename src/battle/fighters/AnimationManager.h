#pragma once

#include "battle/fighters/CharacterState.h"
#include "presentation/figures/CharacterBody.h"

namespace quellmor {

/// Drives the state machine of a figure of the character kit with the battle's states and actions.
class AnimationManager final : public Component {
public:
    Handle<CharacterBody> character;
    CharacterState state = CharacterState::Idle;

    void SetState(CharacterState next);
    /// By the weapon: a swing for a blade or a hammer, a shot for a bow.
    void Attack();
    void Cast() { Action("Cast"); }
    void Jab() { Action("Jab"); }
    void TripleShot() { Action("TripleShot"); }
    void HeavenCast() { Action("HeavenCast"); }
    void DevilFury() { Action("DevilFury"); }
    void Die() { SetState(CharacterState::Death); }
    void Hit();
    void SetSpeed(float speed);
    bool IsAction() const;
    void SetAction(bool action);

private:
    void Action(std::string_view trigger);
    Animator& GetAnimator() const { return character->GetAnimator(); }
};

}  // namespace quellmor
