#pragma once

#include "online/OnlineServices.h"
#include "online/launch/EmailForm.h"
#include "platform/accounts/PlayFab.h"
#include "platform/signin/GoogleSignIn.h"
#include "platform/ui/controls/Slider.h"
#include "presentation/popup/PopupController.h"

namespace quellmor {

class LocalizedText;
class OfflineGameService;
class PolicyController;
struct GameContent;

/// The window that every run begins with. It signs the player in, reads the remote configuration and the saved
/// state, runs the loading bar, hands over to the rules service and removes the launch screens.
/// Closing it takes away the form only: the status line and the bar stay.
class LoadingGameController final : public PopupController {
public:
    LoadingGameController(OfflineGameService& gameService, GameContent& content, const OnlineServices& online)
        : _gameService(gameService), _content(content), _google(online.google) {}

    EmailForm fields;
    Handle<Toggle> rememberMeToggle;
    Handle<PolicyController> policyController;
    Handle<Object> mainBackground;
    Handle<Slider> loadingSlider;
    Handle<LocalizedText> loadingText;
    /// Says why the launch cannot go on.
    Handle<Object> failurePanel;
    Handle<LocalizedText> failureText;
    /// Bar units a second.
    float loadingSpeed = 0.8f;

    Event<const EmailLogin&> onEmailPasswordLoggedIn;

    void LoginQuest();
    /// An address that has no account gets one.
    void LoginEmailPassword();
    void LoginGoogle();
    void SendAccountRecovery();
    void OnRememberMe(bool rememberMe) { _rememberMe = rememberMe; }

    void Enable(bool enable) override;
    void OnCreate() override;
    void OnFixedUpdate() override;
    void OnDestroy() override;

private:
    // Signing in.
    bool TryBegin(AuthStatus operation);
    void BecomeIdle();
    void FillInRememberedLogin();
    void StoreRememberedLogin(const EmailLogin& login) const;
    void RegisterUser(const EmailLogin& login, const PlayFabError& loginError);
    void OnRegistered(const EmailLogin& login);
    void OnGoogleAnswer(SignInStatus status);
    Routine WaitForGoogleSignIn();
    void OnGoogleSignInSuccess();
    void LoginWithGoogleCode(const std::string& code, bool mayRetry);
    void OnLoginSuccess(const LoginResult& result);
    void OnLoginError(const PlayFabError& error);

    // Loading.
    void SetStatus(const std::string& key);
    void UserLoggedIn();
    void OnGameConfigurationLoaded(const GetTitleDataRequest::Result& titleData);
    void OnDataReceived(const GetUserDataRequest::Result& userData);
    void OnReadingError(const PlayFabError& error);
    void StopLaunch(const std::string& reasonKey);

    OfflineGameService& _gameService;
    GameContent& _content;
    GoogleSignIn& _google;
    AuthStatus _authStatus = AuthStatus::None;
    bool _loggedIn = false;
    bool _loadingRunning = false;
    bool _rememberMe = false;
};

}  // namespace quellmor
