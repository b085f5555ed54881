/*
 * Runs the launch's account operations one at a time: login by device id, by email and password or
 * with Google, and the recovery mail. Each entry point claims _authStatus through TryBegin, and a
 * failed check or an error frees it through BecomeIdle. Device logins, Google logins and known
 * emails meet in OnLoginSuccess, while an unknown email is registered and finishes in
 * OnRegistered; both routes end in UserLoggedIn. Service errors that no fallback takes up end in
 * OnLoginError.
 */
#include "core/rules/OfflineGameService.h"
#include "online/Const.h"
#include "online/launch/LoadingGameController.h"
#include "platform/device/CredentialStore.h"
#include "platform/device/Preferences.h"
#include "platform/engine/Engine.h"
#include "presentation/text/LocalizedText.h"

namespace quellmor {
namespace {

using Self = LoadingGameController;

constexpr const char* StatusAuthenticatingKey = "Launch.Authenticating";
/// Google may report a cancel and still sign the player in a moment later.
constexpr double GoogleSignInPatience = 5;

}  // namespace

// Claims the launch for one operation, or returns false and changes nothing. Whoever gets true
// must reach BecomeIdle on each path that ends without a login, or later attempts stay blocked:
// while Quest is pending, a call with Google returns false.
bool LoadingGameController::TryBegin(AuthStatus operation) {
    // The form can still be reached by the keyboard while it animates away.
    if (_authStatus != AuthStatus::None || _loggedIn) return false;
    _authStatus = operation;
    return true;
}

// Gives back the claim of TryBegin and hides the status text. _loggedIn stays as it is, so this
// does not reopen the operations after a login.
void LoadingGameController::BecomeIdle() {
    _authStatus = AuthStatus::None;
    loadingText->SetEnabled(false);
}

void LoadingGameController::LoginQuest() {
    if (!TryBegin(AuthStatus::Quest)) return;
    SetStatus(StatusAuthenticatingKey);
    // CreateAccount lets the first login with a device id open its account, so this route needs no
    // registration step as the email route does.
    _gameService.playFab.Call(
        LoginWithCustomIdRequest{.CustomId = GetEngine().services.deviceId, .CreateAccount = true},
        TiedTo(*this, &Self::OnLoginSuccess), TiedTo(*this, &Self::OnLoginError));
}

void LoadingGameController::LoginEmailPassword() {
    if (!TryBegin(AuthStatus::InProgressEmail)) return;
    // The claim is already taken, so a failed check has to give it back. The email goes first; if
    // it fails, the password is not checked at all.
    if (!fields.email.Validate() || !fields.password.Validate()) return BecomeIdle();

    SetStatus(StatusAuthenticatingKey);
    // Taken once and copied into both callbacks, so the login, a registration that may follow and
    // the remembered pair agree even if the fields change before the answer.
    const EmailLogin login = fields.Typed();
    const auto onResult = [this, login](const LoginResult& result) {
        // Stored only after the service has accepted the pair, so a mistyped password does not
        // replace a remembered one.
        StoreRememberedLogin(login);
        onEmailPasswordLoggedIn.Raise(login);
        OnLoginSuccess(result);
    };
    _gameService.playFab.Call(
        LoginWithEmailAddressRequest{login.email, login.password}, TiedTo(*this, onResult),
        TiedTo(*this, [this, login](const PlayFabError& error) { RegisterUser(login, error); }));
}

// The error handler of the email login. Only AccountNotFound leads on to a registration with the
// same pair; a wrong password comes with another code and is reported as an error.
void LoadingGameController::RegisterUser(const EmailLogin& login, const PlayFabError& loginError) {
    Log::Info("[LoadingGameController] RegisterUser Error={0} Message={1}", NameOf(loginError.code),
              loginError.message);
    if (loginError.code != PlayFabErrorCode::AccountNotFound) return OnLoginError(loginError);
    // The parameter refers to the copy held by the callback now running, so the next callback
    // captures a copy of its own.
    _gameService.playFab.Call(RegisterPlayFabUserRequest{login.email, login.password},
                              TiedTo(*this, [this, login](const LoginResult&) { OnRegistered(login); }),
                              TiedTo(*this, &Self::OnLoginError));
}

// Finishes a registration. The event, linkedEmail and UserLoggedIn wait until the contact email is
// set as well; linkedEmail comes from the typed address, because this route does not pass through
// OnLoginSuccess.
void LoadingGameController::OnRegistered(const EmailLogin& login) {
    StoreRememberedLogin(login);
    const auto onResult = [this, login](const EmptyResult&) {
        onEmailPasswordLoggedIn.Raise(login);
        _gameService.gameState.linkedEmail = login.email;
        UserLoggedIn();
    };
    _gameService.playFab.Call(AddOrUpdateContactEmailRequest{login.email}, TiedTo(*this, onResult),
                              TiedTo(*this, &Self::OnLoginError));
}

void LoadingGameController::FillInRememberedLogin() {
    const Services& device = GetEngine().services;
    _rememberMe = device.preferences.GetString(Const::RememberMeKey) == "True";
    rememberMeToggle->SetOn(_rememberMe);
    if (!_rememberMe || !device.preferences.HasKey(Const::EmailKey)) return;
    // The email and the password are filled in together or not at all: without a stored password
    // the fields stay untouched.
    if (const auto password = device.credentials.Get(Const::PasswordKey)) {
        fields.email.field->SetText(device.preferences.GetString(Const::EmailKey));
        fields.password.field->SetText(*password);
    }
}

// Records the choice along with the login. With _rememberMe off, a login kept from an earlier time
// is forgotten, and "False" keeps FillInRememberedLogin from filling the form.
void LoadingGameController::StoreRememberedLogin(const EmailLogin& login) const {
    const Services& device = GetEngine().services;
    device.preferences.SetString(Const::RememberMeKey, _rememberMe ? "True" : "False");
    _rememberMe ? login.Remember(device) : EmailLogin::Forget(device);
    device.preferences.Save();
}

void LoadingGameController::LoginGoogle() {
    if (!TryBegin(AuthStatus::Google)) return;
    _google.Authenticate(SignInInteractivity::CanPromptOnce, TiedTo(*this, &Self::OnGoogleAnswer));
}

// Takes the answer of Authenticate and later the outcome of WaitForGoogleSignIn. The routine
// passes only Success or Failed, so a cancel is waited out once per attempt and cannot start
// another wait.
void LoadingGameController::OnGoogleAnswer(SignInStatus status) {
    if (status == SignInStatus::Success) {
        OnGoogleSignInSuccess();
    } else if (status == SignInStatus::Canceled) {
        StartRoutine(WaitForGoogleSignIn());
    } else {
        BecomeIdle();
        _google.AllowPromptAgain();
    }
}

Routine LoadingGameController::WaitForGoogleSignIn() {
    // The form takes no taps meanwhile, and should not look as if it did.
    SetStatus("Launch.WaitingForGoogle");
    const double giveUp = GetEngine().time.real + GoogleSignInPatience;
    // Lets at least one frame pass before the first look. A wait begun at real time 100 ends with
    // the sign-in, or at the first frame end at or after 105.
    do {
        co_await EndOfFrame;
    } while (!_google.IsAuthenticated() && GetEngine().time.real < giveUp);
    // Asked afresh, as either condition may have ended the loop: a sign-in that lands in the very
    // frame of the timeout still counts as a success.
    OnGoogleAnswer(_google.IsAuthenticated() ? SignInStatus::Success : SignInStatus::Failed);
}

void LoadingGameController::OnGoogleSignInSuccess() {
    Log::Info("OnGoogleSignInSuccess");
    GetEngine().services.preferences.SetString(Const::GoogleAccountId, _google.UserId());
    LoginWithGoogleCode(_google.ServerAuthCode(), true);
}

// Logs in with a server code from Google. If the service rejects it with InvalidGoogleToken, one
// fresh code is requested and tried with mayRetry false, so an attempt makes at most two logins
// and a second rejection goes to OnLoginError.
void LoadingGameController::LoginWithGoogleCode(const std::string& code, bool mayRetry) {
    const auto onError = [this, mayRetry](const PlayFabError& error) {
        if (!mayRetry || error.code != PlayFabErrorCode::InvalidGoogleToken) return OnLoginError(error);
        _google.RequestAnotherServerAuthCode(
            TiedTo(*this, [this](const std::string& fresh) { LoginWithGoogleCode(fresh, false); }));
    };
    _gameService.playFab.Call(LoginWithGoogleAccountRequest{.ServerAuthCode = code, .CreateAccount = true},
                              TiedTo(*this, &Self::OnLoginSuccess), TiedTo(*this, onError));
}

void LoadingGameController::SendAccountRecovery() {
    if (!TryBegin(AuthStatus::Recovering)) return;
    if (!fields.email.Validate()) return BecomeIdle();
    const auto onResult = [this](const EmptyResult&) {
        // No login follows a recovery mail, so success frees the claim too; otherwise the player
        // could not log in afterwards.
        BecomeIdle();
        _gameService.PublishNotification(_gameService.localization.GetLocalized("Login.CheckEmail"));
    };
    _gameService.playFab.Call(SendAccountRecoveryEmailRequest{fields.Typed().email}, TiedTo(*this, onResult),
                              TiedTo(*this, &Self::OnLoginError));
}

void LoadingGameController::OnLoginSuccess(const LoginResult& result) {
    Log::Info("[LoadingGameController] OnLoginSuccess PlayFabId={}", result.PlayFabId);
    GameState& state = _gameService.gameState;
    // Reset comes before the name and the email are written, so that it cannot undo them. Either
    // part of the payload may be absent, and its field then stays as Reset left it.
    state.Reset();
    const auto& [profile, account] = result.InfoResultPayload;
    if (profile) state.characterName = profile->DisplayName;
    if (account) state.linkedEmail = account->PrivateInfo.Email;
    UserLoggedIn();
}

void LoadingGameController::OnLoginError(const PlayFabError& error) {
    BecomeIdle();
    _gameService.HandleError(error);
    // Unexplained, the pause would look like a right password that does nothing.
    if (error.code == PlayFabErrorCode::FailedLoginAttemptRateLimitExceeded)
        _gameService.PublishError(_gameService.localization.GetLocalized("Errors.TooManyAttempts"));
}

}  // namespace quellmor
