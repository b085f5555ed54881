/*
 * Shows one skill in a slot and adds cooldown, running-effect and ready signals to what
 * SkillComponent does. SetSkillDefinition must come first, since the id and the activation path
 * read the stored pointer unchecked. UpdateCooldown marks a cooldown as running, and SkillReset
 * uses up that mark to decide whether to play the ready effect and sound.
 */
#include "battle/hud/SkillItemComponent.h"

#include "presentation/audio/AudioController.h"

namespace quellmor {

void SkillItemComponent::SetSkillDefinition(const SkillDefinition& definition) {
    // Only the address is kept, so the definition must outlive its use by this slot.
    _skillDefinition = &definition;
    Refresh();
}

void SkillItemComponent::Refresh() const {
    const SkillDefinition& definition = *_skillDefinition;
    if (icon) icon->SetPicture(definition.icon);
    if (fillIcon) fillIcon->SetPicture(definition.icon);
    // Entry 0 is the passive frame and entry 1 the active one; at() throws if that entry is
    // missing.
    if (frame && skillCollection) frame->SetPicture(skillCollection->frames.at(definition.active ? 1 : 0));
    if (energyCost) energyCost->SetText(std::to_string(static_cast<int>(definition.energyCost)));
}

void SkillItemComponent::SkillActivated() {
    SkillComponent::SkillActivated();
    if (_skillDefinition->duration > 0) ShowActiveEffect(true);
}

void SkillItemComponent::SkillDeActivated() {
    SkillComponent::SkillDeActivated();
    ShowActiveEffect(false);
}

void SkillItemComponent::UpdateCooldown(const Cooldown& cooldown) {
    SkillComponent::UpdateCooldown(cooldown);
    _coolingDown = true;
}

void SkillItemComponent::SkillReset() {
    _active = false;
    ShowActiveEffect(false);
    // Only a cooldown that ran out is announced, not the reset that every new hero brings.
    if (!std::exchange(_coolingDown, false)) return;
    if (readyEffect) {
        readyEffect->Owner().SetActive(true);
        readyEffect->Play();
    }
    if (AudioController* audio = GetScene().Find<AudioController>()) audio->PlayOneShot("SkillReady");
}

void SkillItemComponent::EnableInteractions(bool enable) {
    // Read before the base call; enabling keeps an effect that was on but starts none.
    const bool wasShown = activeEffect && activeEffect->Owner().Active();
    // A hero that falls takes its cooldown along: the next one starts ready without an announcement.
    if (!enable) _coolingDown = false;
    SkillComponent::EnableInteractions(enable);
    ShowActiveEffect(enable && wasShown);
}

void SkillItemComponent::SetFill(float fraction) {
    SkillComponent::SetFill(fraction);
    if (ring) ring->fillAmount = fraction;
}

void SkillItemComponent::ShowActiveEffect(bool shown) const {
    if (activeEffect) activeEffect->Owner().SetActive(shown);
}

}  // namespace quellmor
