/*
 * Keeps volume, language and the rate button in step between the window, the mixer and the saved
 * game. Volumes are stored twice: the preferences serve OnCreate, which runs before the game is
 * loaded, and the game state takes over in OnGameLoaded. Sliders and stores hold plain shares,
 * while the mixer and SoundLevels hold converted levels, with MixerNormalized as the step between
 * them.
 */
#include "online/settings/SettingsController.h"

#include "core/events/GameEventsHandler.h"
#include "core/rules/OfflineGameService.h"
#include "platform/audio/Mixer.h"
#include "platform/base/Numbers.h"
#include "platform/device/Preferences.h"
#include "platform/engine/Engine.h"
#include "platform/signin/GoogleSignIn.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/text/Label.h"
#include "presentation/text/LManager.h"

namespace quellmor {
namespace {

constexpr int FrameRate = 30;
constexpr float VolumeOfAFreshInstall = 0.33f;
constexpr float DuckedShare = 0.95f;

}  // namespace

void VolumeView::Show(float volume) const {
    figure->SetText(SettingsController::VolumeNormalized(volume, slider->maxValue));
    icon->SetPicture(volume > 0 ? onPicture : offPicture);
}

void SettingsController::OnCreate() {
    GameEventsHandler::Instance(*this).OnGameLoaded(*this, &SettingsController::OnGameLoaded);
    GetEngine().frameRateCap = FrameRate;

    // Here and not in the first frame, so that the music's first notes are not played at full volume.
    const Preferences& preferences = GetEngine().services.preferences;
    // Effects and the primary feature share one saved volume, so this value is used for both.
    const float effects = MixerNormalized(preferences.GetFloat(FxVolume, VolumeOfAFreshInstall));
    UnMuteSounds({effects, effects, MixerNormalized(preferences.GetFloat(MusicVolume, VolumeOfAFreshInstall))});
}

void SettingsController::OnGameLoaded() {
    languages.at(static_cast<std::size_t>(_gameService.localization.language))->SetOn(true);

    // A copy, because the two volume handlers called below write into the live settings.
    const PlayerGameSettings saved = _gameService.gameState.settings;
    soundVolume.slider->SetValue(saved.fxVolume);
    musicVolume.slider->SetValue(saved.musicVolume);
    // Called directly, so that the figures, the mixer and the preferences take the loaded values
    // without relying on the slider to report a change.
    SoundVolumeChanged(soundVolume.slider->Value());
    MusicVolumeChanged(musicVolume.slider->Value());

    ShowAccount();
    logoutButton->SetActive(_online.google.IsAuthenticated());
}

void SettingsController::Open() {
    HideRateButton();
    PopupController::Open();
}

// Works both ways: the button is shown while there is a rate window and its reward is not yet
// claimed. Open calls it each time, as the claim may have happened since.
void SettingsController::HideRateButton() const {
    rateButton->SetActive(rateGameController &&
                          _gameService.gameState.rateGameState.status != RewardStatus::Claimed);
}

void SettingsController::OpenRateGame() const {
    if (rateGameController) rateGameController->Open();
}

void SettingsController::SetLanguage(Language language) {
    // The toggles are indexed by the language's value, so they must stand in the enum's order.
    // They are set without notice, so that switching them does not report a new choice.
    for (const Language each : ValuesOf<Language>())
        languages.at(static_cast<std::size_t>(each))->SetOnWithoutNotice(each == language);
    _gameService.localization.language = _gameService.gameState.settings.language = language;
    LManager::Instance(*this).onLanguageChanged.Raise(language);
    _gameService.SaveGameState();
}

// Two straight lines that meet at level 0 for a volume of 0.5. The lower half is steep, from -80
// at 0, and the upper one flat, up to 20 at 1: 0.25 gives -40 and 0.75 gives 10.
float SettingsController::MixerNormalized(float volume) {
    return volume > 0.5f ? (2 * volume - 1) * 20 : 2 * volume * 80 - 80;
}

// Shows the volume in tenths of the slider's range: 0.33 of 1 becomes "3". The maximum must not be
// zero.
std::string SettingsController::VolumeNormalized(float value, float maxValue) {
    return std::to_string(RoundToInt(value / maxValue * 10));
}

Mixer& SettingsController::GetMixer() const {
    return GetEngine().services.mixer;
}

void SettingsController::SoundVolumeChanged(float volume) {
    soundVolume.Show(volume);
    // One slider drives two mixer levels: this one is set here, and the effects level inside
    // StoreVolume.
    GetMixer().SetLevel(PrimaryFeatureVolume, MixerNormalized(volume));
    StoreVolume(FxVolume, _gameService.gameState.settings.fxVolume, volume);
}

void SettingsController::MusicVolumeChanged(float volume) {
    musicVolume.Show(volume);
    StoreVolume(MusicVolume, _gameService.gameState.settings.musicVolume, volume);
}

void SettingsController::StoreVolume(const char* key, float& saved, float volume) {
    GetMixer().SetLevel(key, MixerNormalized(volume));
    saved = volume;
    GetEngine().services.preferences.SetFloat(key, volume);
    _gameService.SaveGameState();
}

// The levels are read before they are silenced and returned for UnMuteSounds to restore. The saved
// volumes and the sliders stay untouched.
SoundLevels SettingsController::MuteSounds() const {
    const Mixer& mixer = GetMixer();
    const SoundLevels before{mixer.Level(FxVolume), mixer.Level(PrimaryFeatureVolume), mixer.Level(MusicVolume)};
    UnMuteSounds({Mixer::Silence, Mixer::Silence, Mixer::Silence});
    return before;
}

void SettingsController::UnMuteSounds(const SoundLevels& levels) const {
    GetMixer().SetLevel(FxVolume, levels.effects);
    GetMixer().SetLevel(PrimaryFeatureVolume, levels.primaryFeature);
    GetMixer().SetLevel(MusicVolume, levels.music);
}

void SettingsController::MutePrimaryFeatureSound(bool mute) const {
    const PlayerGameSettings& saved = _gameService.gameState.settings;
    // With true, all three play at their saved volumes; with false, effects and music drop to 95%
    // and the primary feature stays. The share is applied before the conversion: a saved 0.8
    // becomes 0.76, which is level 10.4 instead of 12.
    const float share = mute ? 1 : DuckedShare;
    UnMuteSounds({MixerNormalized(share * saved.fxVolume), MixerNormalized(saved.fxVolume),
                  MixerNormalized(share * saved.musicVolume)});
}

}  // namespace quellmor
