#pragma once

#include <array>

#include "core/text/Localization.h"
#include "online/OnlineServices.h"
#include "online/launch/EmailForm.h"
#include "platform/accounts/PlayFabError.h"
#include "presentation/popup/PopupController.h"

namespace quellmor {

class Label;
class LinkEmailController;
class Mixer;
class OfflineGameService;
class Slider;

/// The three levels of the mixer, in decibels.
struct SoundLevels {
    float effects = 0;
    float primaryFeature = 0;
    float music = 0;
};

/// One volume's row in the window.
struct VolumeView {
    Handle<Slider> slider;
    Handle<Label> figure;
    Handle<Image> icon;
    std::string onPicture;
    std::string offPicture;

    void Show(float volume) const;
};

/// The settings window: the volumes, the language and the player's account. It also owns the mixer's levels for
/// the whole game.
class SettingsController final : public PopupController {
public:
    /// The mixer's parameters. The first two are also the keys of the volumes in the preferences.
    static constexpr const char* MusicVolume = "musicVol";
    static constexpr const char* FxVolume = "fxVol";
    static constexpr const char* PrimaryFeatureVolume = "primaryFeatureVolume";

    SettingsController(OfflineGameService& gameService, const OnlineServices& online)
        : _gameService(gameService), _online(online) {}

    VolumeView soundVolume{.onPicture = "icons/sound-on", .offPicture = "icons/sound-off"};
    VolumeView musicVolume{.onPicture = "icons/music-on", .offPicture = "icons/music-off"};
    /// In the order of Language.
    std::array<Handle<Toggle>, 2> languages;

    Handle<Label> accountId;
    Handle<Label> googleId;
    Handle<Label> linkedEmail;
    Handle<Object> googleIdContainer;
    Handle<Object> linkedEmailContainer;
    Handle<Object> linkGoogleButton;
    Handle<Object> linkEmailButton;
    Handle<Object> logoutButton;
    Handle<LinkEmailController> linkEmailController;
    EmailForm fields;

    Handle<Object> rateButton;
    /// The button shows only while there is such a window.
    Handle<PopupController> rateGameController;
    /// The support windows that the settings open.
    Handle<PopupController> newsController;
    Handle<PopupController> faqController;
    Handle<PopupController> communityController;

    /// An address was linked, and the web shop has no token yet.
    Event<const EmailLogin&> onEmailPasswordLoggedIn;
    Event<> onDeleteData;

    /// From silence at 0, through 0 dB at a half, to +20 dB at 1.
    static float MixerNormalized(float volume);
    /// A figure from 0 to 10.
    static std::string VolumeNormalized(float value, float maxValue);

    void SoundVolumeChanged(float volume);
    void MusicVolumeChanged(float volume);
    /// Silences everything, and returns what UnMuteSounds is to restore.
    SoundLevels MuteSounds() const;
    void UnMuteSounds(const SoundLevels& levels) const;
    /// False lowers the effects and the music a little under the primary feature's sounds; true restores them.
    void MutePrimaryFeatureSound(bool mute) const;

    void SetLanguage(Language language);
    void OpenRateGame() const;
    void HideRateButton() const;

    void LinkEmailAccount();
    void LinkGoogleAccount();
    /// Stores the game with the account first, and does nothing more when that fails.
    void Logout();
    void DeleteAccount();

    void Open() override;
    void OnCreate() override;

private:
    Mixer& GetMixer() const;
    void OnGameLoaded();
    void StoreVolume(const char* key, float& saved, float volume);

    void ShowAccount() const;
    void OnEmailLinked(const EmailLogin& login);
    void OnEmailNotLinked(const PlayFabError& error);
    void ReportLinkError(const PlayFabError& error);
    void SignOutAndRestart();
    void WipeAndRestart();

    OfflineGameService& _gameService;
    OnlineServices _online;
    AuthStatus _linkEmailStatus = AuthStatus::None;
    AuthStatus _deleteAccountStatus = AuthStatus::None;
    bool _loggingOut = false;
};

}  // namespace quellmor
