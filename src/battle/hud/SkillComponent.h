#pragma once

#include <string>

#include "battle/skills/Cooldown.h"
#include "platform/ui/Image.h"
#include "platform/ui/controls/Control.h"
#include "presentation/tween/GameAnimator.h"

namespace quellmor {

/// A slot of the skill bar. A tap asks for its skill, unless the skill is running; the fill of its overlay shows
/// the cooldown and whether the slot can be used at all.
class SkillComponent : public GameAnimator {
public:
    /// A look without one shows no cooldown.
    Handle<Image> fillIcon;
    /// Takes the taps, while interactions are enabled.
    Handle<Button> button;
    Event<const std::string&> onUse;

    virtual void OnPointerClick();
    virtual std::string GetSkillId() const = 0;
    virtual void SkillActivated() { _active = true; }
    virtual void SkillDeActivated();
    virtual void UpdateCooldown(const Cooldown& cooldown) { SetFill(cooldown.Fraction()); }
    virtual void SkillReset() { _active = false; }
    virtual void EnableInteractions(bool enable);

    bool IsActive() const { return _active; }

    void OnCreate() override;
    void OnDestroy() override { onUse.Clear(); }

protected:
    virtual void SetFill(float fraction);

    bool _active = false;
};

}  // namespace quellmor
