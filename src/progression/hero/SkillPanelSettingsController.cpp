/*
 * Carries the automation settings between the saved game state and the window's controls. Opening
 * the window copies the settings into the controls; after that each control's handler writes its
 * value back and saves the game. Setting a slider from code can raise the same handler as a drag,
 * so the _showing flag marks a refresh and keeps it from saving what it has just read.
 */
#include "progression/hero/SkillPanelSettingsController.h"

#include "core/rules/OfflineGameService.h"
#include "platform/base/Numbers.h"

namespace quellmor {

PlayerGameSettings& SkillPanelSettingsController::Settings() const {
    // The hero in the field reads these very settings, so what is written here takes effect there too.
    return OfflineGameService::Instance(*this).gameState.settings;
}

void SkillPanelSettingsController::Open() {
    // The skill bar's switch can change a setting while the window is closed, so the controls are
    // refreshed before they are seen.
    UpdateControllerView();
    PopupController::Open();
}

void SkillPanelSettingsController::UpdateControllerView() {
    const PlayerGameSettings& settings = Settings();
    _showing = true;
    const std::array shares{settings.healthPotionUsePercentage, settings.energyPotionUsePercentage};
    for (std::size_t i = 0; i < shares.size(); ++i) {
        // A fraction times 100 may miss the whole number slightly; 34.99999 becomes 35.
        const float percentage = static_cast<float>(RoundToInt(shares[i] * 100));
        useSliders[i]->SetValue(percentage);
        // Written here too, so the figure does not depend on the slider reporting a change.
        ShowPercentage(i, percentage);
    }
    buyToggles[0]->SetOnWithoutNotice(settings.autoBuyHealthPotion);
    buyToggles[1]->SetOnWithoutNotice(settings.autoBuyEnergyPotion);
    autoUseSkillsToggle->SetOnWithoutNotice(settings.autoUseSkills);
    _showing = false;
}

void SkillPanelSettingsController::ShowPercentage(std::size_t index, float value) const {
    useSliderValues[index]->SetText(FormatText("{0}", {RoundToInt(value)}));
}

void SkillPanelSettingsController::StoreShare(float& share, std::size_t index, float value) {
    ShowPercentage(index, value);
    if (_showing) return;
    share = value / 100;
    OfflineGameService::Instance(*this).SaveGameState();
}

// Needs no check of _showing, because the refresh sets the toggles without notice.
void SkillPanelSettingsController::StoreFlag(bool& flag, bool isOn) {
    flag = isOn;
    OfflineGameService::Instance(*this).SaveGameState();
}

void SkillPanelSettingsController::OnUseHealthPotionValueChanged(float value) {
    StoreShare(Settings().healthPotionUsePercentage, 0, value);
}

void SkillPanelSettingsController::OnUseEnergyPotionValueChanged(float value) {
    StoreShare(Settings().energyPotionUsePercentage, 1, value);
}

void SkillPanelSettingsController::OnBuyHealthPotionValueChanged(bool isOn) {
    StoreFlag(Settings().autoBuyHealthPotion, isOn);
}

void SkillPanelSettingsController::OnBuyEnergyPotionValueChanged(bool isOn) {
    StoreFlag(Settings().autoBuyEnergyPotion, isOn);
}

void SkillPanelSettingsController::AutoUseSkillsValueChanged(bool isOn) {
    StoreFlag(Settings().autoUseSkills, isOn);
    // The skill bar's switch shows the flag and turns its rays; without it the flag alone is enough.
    if (autoPlayToggle) autoPlayToggle->SetOn(isOn);
}

}  // namespace quellmor
