/*
 * Passes a tap on as the slot's skill id, with a short press, and draws cooldowns as the overlay's
 * fill.
 */
#include "battle/hud/SkillComponent.h"

#include "presentation/tween/Shortcuts.h"

namespace quellmor {
namespace {

constexpr float PressedScale = 0.9f;
constexpr float Release = 0.1f;

}  // namespace

void SkillComponent::OnCreate() {
    button->onClick.Add(*this, &SkillComponent::OnPointerClick);
}

void SkillComponent::OnPointerClick() {
    // Only a running skill stops the tap here; one still cooling down is asked for all the same,
    // and the listener decides.
    if (_active) return;
    onUse.Raise(GetSkillId());
    Play(GameAnimation::Sequence()
             ->Scale(Owner(), Vec2::All(PressedScale), Utils::QuickMotion)
             ->Scale(Owner(), Vec2::All(1), Release));
}

void SkillComponent::SkillDeActivated() {
    SetFill(1);
    _active = false;
}

void SkillComponent::EnableInteractions(bool enable) {
    button->SetInteractable(enable);
    SetFill(enable ? 1 : 0);
}

void SkillComponent::SetFill(float fraction) {
    if (fillIcon) fillIcon->fillAmount = fraction;
}

}  // namespace quellmor
