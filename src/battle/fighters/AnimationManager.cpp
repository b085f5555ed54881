/*
 * Turns battle states and actions into animator parameters: a state becomes an integer, an action
 * a trigger plus the "Action" flag.
 */
#include "battle/fighters/AnimationManager.h"

namespace quellmor {

void AnimationManager::SetState(CharacterState next) {
    state = next;
    GetAnimator().SetInt("State", static_cast<int>(next));
}

void AnimationManager::Attack() {
    switch (character->GetWeaponKind()) {
        case WeaponKind::Melee1H:
        case WeaponKind::Melee2H: return Action("Slash1H");
        case WeaponKind::Bow: return Action("ShotBow");
        // Reached for any weapon other than melee or bow.
        default: throw std::logic_error("This feature may be implemented in next updates.");
    }
}

void AnimationManager::Hit() {
    GetAnimator().SetTrigger("Hit");
}

void AnimationManager::SetSpeed(float speed) {
    GetAnimator().SetFloat("Speed", speed);
}

bool AnimationManager::IsAction() const {
    return GetAnimator().GetBool("Action");
}

void AnimationManager::SetAction(bool action) {
    GetAnimator().SetBool("Action", action);
}

void AnimationManager::Action(std::string_view trigger) {
    GetAnimator().SetTrigger(trigger);
    // Nothing in this class lowers the flag by itself; callers can do so with SetAction(false).
    SetAction(true);
}

}  // namespace quellmor
