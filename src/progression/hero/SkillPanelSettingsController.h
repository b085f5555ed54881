#pragma once

#include <array>

#include "platform/ui/controls/Control.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/text/Label.h"
#include "presentation/popup/PopupController.h"

namespace quellmor {

struct PlayerGameSettings;

/// The battle's automation: whether the hero uses its skills by itself, below which share of health or energy it
/// drinks a potion, and whether it buys one with gold when none is left. Every change is saved at once, and the
/// hero in the field acts on it from its next decision.
class SkillPanelSettingsController final : public PopupController {
public:
    /// The AUTO switch of the skill bar, which keeps itself and the saved flag in step.
    Handle<Toggle> autoPlayToggle;
    /// This window's own switch of automatic skills.
    Handle<Toggle> autoUseSkillsToggle;
    /// From 0 to 100: the health potion's, then the energy potion's.
    std::array<Handle<Slider>, 2> useSliders;
    std::array<Handle<Toggle>, 2> buyToggles;
    std::array<Handle<Label>, 2> useSliderValues;

    void Open() override;
    void UpdateControllerView();
    void OnUseHealthPotionValueChanged(float value);
    void OnUseEnergyPotionValueChanged(float value);
    void OnBuyHealthPotionValueChanged(bool isOn);
    void OnBuyEnergyPotionValueChanged(bool isOn);
    void AutoUseSkillsValueChanged(bool isOn);

private:
    PlayerGameSettings& Settings() const;
    void ShowPercentage(std::size_t index, float value) const;
    void StoreShare(float& share, std::size_t index, float value);
    void StoreFlag(bool& flag, bool isOn);

    /// The controls are being set from the saved settings, which need no saving again.
    bool _showing = false;
};

}  // namespace quellmor
