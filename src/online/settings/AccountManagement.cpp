/*
 * Handles the account side of the settings window: linking an e-mail address or a Google account,
 * logging out and deleting the account. Each link ends in ShowAccount, which redraws the section
 * from the stored ids. Logging out and deleting both end in WipeAndRestart, which clears the
 * device and reloads the scene. The status fields and _loggingOut keep a second tap from starting
 * the same work twice, and are released on failure so that the player can try again.
 */
#include "core/rules/OfflineGameService.h"
#include "core/text/Blank.h"
#include "online/Const.h"
#include "online/settings/LinkEmailController.h"
#include "online/settings/SettingsController.h"
#include "platform/accounts/PlayFab.h"
#include "platform/crashes/CrashReporter.h"
#include "platform/device/Preferences.h"
#include "platform/engine/Engine.h"
#include "platform/signin/GoogleSignIn.h"
#include "platform/ui/text/Label.h"

namespace quellmor {

void SettingsController::ShowAccount() const {
    accountId->SetPlainText("ID: " + _gameService.playFab.PlayFabId());

    const std::string google = GetEngine().services.preferences.GetString(Const::GoogleAccountId);
    // This label takes markup, as the line break shows, so the id is escaped. The other two go in
    // as plain text.
    googleId->SetText("Google ID:<br>" + RichText::Escape(google));
    // The id and its link button exclude each other, as do the e-mail address and its button
    // below.
    googleIdContainer->SetActive(!Utils::IsEmpty(google));
    linkGoogleButton->SetActive(Utils::IsEmpty(google));

    const std::string& email = _gameService.gameState.linkedEmail;
    linkedEmail->SetPlainText(email);
    linkedEmailContainer->SetActive(!Utils::IsEmpty(email));
    linkEmailButton->SetActive(Utils::IsEmpty(email));
}

void SettingsController::LinkEmailAccount() {
    if (_linkEmailStatus != AuthStatus::None || !Utils::IsEmpty(_gameService.gameState.linkedEmail)) return;
    // The address is checked before the condition, so that a bad password does not skip it: both
    // fields are validated at every attempt.
    const bool emailFilled = fields.email.Validate();
    if (!fields.password.Validate() || !emailFilled) return;

    _linkEmailStatus = AuthStatus::InProgressEmail;
    // Before the call, since the link can succeed without its answer ever arriving.
    Preferences& preferences = GetEngine().services.preferences;
    preferences.SetString(Const::LinkingPlayerId, _gameService.playFab.PlayFabId());
    preferences.Save();

    // The callback keeps this copy, so the login that is remembered is the one that was sent, even
    // if the fields are edited meanwhile.
    const EmailLogin login = fields.Typed();
    _gameService.playFab.Call(
        AddUsernamePasswordRequest{login.email, login.password, _gameService.gameState.characterName},
        TiedTo(*this, [this, login](const EmptyResult&) { OnEmailLinked(login); }),
        TiedTo(*this, &SettingsController::OnEmailNotLinked));
}

void SettingsController::OnEmailLinked(const EmailLogin& login) {
    _linkEmailStatus = AuthStatus::None;
    GameState& state = _gameService.gameState;
    state.linkedEmail = login.email;
    // From now on only the account's copy is read, and there is none yet. A failed write stays pending.
    _gameService.SaveGameStateToAccount([](bool) {});

    const Services& device = GetEngine().services;
    // The login is remembered before the device identifier is deleted, so that there is no moment
    // at which the device holds neither.
    login.Remember(device);
    device.preferences.DeleteKey(Const::DeviceUniqueIdentifier);
    device.preferences.Save();

    ShowAccount();
    if (Utils::IsEmpty(state.xSollaToken)) onEmailPasswordLoggedIn.Raise(login);
    linkEmailController->Close();
}

void SettingsController::OnEmailNotLinked(const PlayFabError& error) {
    _linkEmailStatus = AuthStatus::None;
    if (error.code == PlayFabErrorCode::EmailAddressNotAvailable) {
        _online.crashReporter.ReportInformation(
            fmt::format("Player tried to link account. PlayFabId={0} error={1} message={2}",
                        _gameService.playFab.PlayFabId(), NameOf(error.code), error.message));
    }
    // Every refusal ends here, including the one that was also sent to the crash reporter.
    ReportLinkError(error);
}

void SettingsController::ReportLinkError(const PlayFabError& error) {
    _gameService.HandleError(error);
    // The rules service only logs these two, and the button would seem to do nothing.
    if (error.code == PlayFabErrorCode::AccountAlreadyLinked ||
        error.code == PlayFabErrorCode::LinkedAccountAlreadyClaimed)
        _gameService.PublishError(
            _gameService.localization.GetLocalized(fmt::format("Errors.{}", NameOf(error.code))));
}

// The steps run as a chain of callbacks: the sign-in yields a server code, the account service
// links it, and only then is the user id stored. ShowAccount reads that stored id, so it must come
// last.
void SettingsController::LinkGoogleAccount() {
    const auto onLinked = TiedTo(*this, [this](const EmptyResult&) {
        Preferences& preferences = GetEngine().services.preferences;
        preferences.SetString(Const::GoogleAccountId, _online.google.UserId());
        preferences.Save();
        ShowAccount();
    });
    const auto onAnswer = [this, onLinked](SignInStatus status) {
        // A sign-in that is cancelled or fails ends here, with nothing stored and nothing shown.
        if (status != SignInStatus::Success) return;
        _gameService.playFab.Call(LinkGoogleAccountRequest{_online.google.ServerAuthCode()}, onLinked,
                                  TiedTo(*this, &SettingsController::ReportLinkError));
    };
    _online.google.Authenticate(SignInInteractivity::CanPromptAlways, TiedTo(*this, onAnswer));
}

void SettingsController::Logout() {
    if (std::exchange(_loggingOut, true)) return;
    // Without a chosen class there is no progress to keep, so the save and its possible failure
    // are skipped.
    const bool nothingToLose = _gameService.gameState.playerClass == PlayerClass::None;
    if (nothingToLose) return SignOutAndRestart();

    // The device's copy is about to go, and without a linked address it is the only one.
    _gameService.SaveGameStateToAccount(TiedTo(*this, [this](bool saved) {
        if (saved) return SignOutAndRestart();
        // Released only on failure, when the player stays signed in with the device's data
        // untouched. After success the scene is reloaded.
        _loggingOut = false;
        _gameService.PublishError(_gameService.localization.GetLocalized("Errors.LogoutNotSaved"));
    }));
}

void SettingsController::SignOutAndRestart() {
    if (_online.google.IsAuthenticated()) _online.google.SignOut();
    _gameService.playFab.ForgetAllCredentials();
    WipeAndRestart();
    // Read after the wipe, so the texts follow the language that Reset leaves in the settings.
    _gameService.localization.language = _gameService.gameState.settings.language;
}

void SettingsController::DeleteAccount() {
    if (_deleteAccountStatus != AuthStatus::None) return;
    _deleteAccountStatus = AuthStatus::Deleting;
    // Listeners hear of the deletion before the request is sent, not when it is confirmed.
    onDeleteData.RaiseIsolated();

    const auto onError = [this](const PlayFabError& error) {
        _deleteAccountStatus = AuthStatus::None;
        _gameService.HandleError(error);
    };
    _gameService.playFab.Call(DeletePlayerRequest{_gameService.playFab.PlayFabId()},
                              TiedTo(*this, [this](const EmptyResult&) { WipeAndRestart(); }),
                              TiedTo(*this, onError));
}

void SettingsController::WipeAndRestart() {
    // Saving stops first, since a save after the wipe would put the old game back on the device.
    // The state in memory is reset as well, before the scene is loaded again.
    _gameService.StopSaving();
    const Services& device = GetEngine().services;
    EmailLogin::Forget(device);
    device.preferences.DeleteAll();
    device.preferences.Save();

    _gameService.gameState.Reset();
    // Reset keeps it, and it would be paid to whoever signs in next.
    _gameService.gameState.offlineRewardsTimeSec = 0;
    GetEngine().ReloadScene();
}

}  // namespace quellmor
