#pragma once

#include "battle/hud/SkillComponent.h"
#include "platform/ui/text/Label.h"
#include "platform/world/ParticleEffect.h"

namespace quellmor {

/// The slot of one skill: the skill bar's main button, and each row of a SkillList. The icon shows dimmed, and the
/// fill brings it back as the cooldown runs. The parts that a look leaves out are simply not shown.
class SkillItemComponent final : public SkillComponent {
public:
    Handle<Image> icon;
    /// Shows the collection's frame of a passive or an active skill.
    Handle<Image> frame;
    /// Fills along with the icon.
    Handle<Image> ring;
    Handle<Label> energyCost;
    /// Shown while a skill with a duration runs.
    Handle<ParticleEffect> activeEffect;
    /// Plays when the cooldown is over.
    Handle<ParticleEffect> readyEffect;
    const SkillCollection* skillCollection = nullptr;

    const SkillDefinition* GetSkillDefinition() const { return _skillDefinition; }
    void SetSkillDefinition(const SkillDefinition& definition);

    std::string GetSkillId() const override { return _skillDefinition->id; }
    void SkillActivated() override;
    void SkillDeActivated() override;
    void UpdateCooldown(const Cooldown& cooldown) override;
    void SkillReset() override;
    void EnableInteractions(bool enable) override;

protected:
    void SetFill(float fraction) override;

private:
    void Refresh() const;
    void ShowActiveEffect(bool shown) const;

    const SkillDefinition* _skillDefinition = nullptr;
    bool _coolingDown = false;
};

}  // namespace quellmor
