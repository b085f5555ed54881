/*
 * Takes a signed-in player through the rest of the launch: the remote configuration, then the
 * saved state, then the loading bar, then the hand-over to the rules service. Each reading starts
 * the next step from its callback. The configuration comes first because loading the state depends
 * on it. A failed reading or an unreadable save ends in StopLaunch, which leaves the bar
 * unstarted, so OnGameLoadingCompleted is not reached.
 */
#include "online/launch/LoadingGameController.h"

#include "core/content/GameContent.h"
#include "core/rules/OfflineGameService.h"
#include "core/state/GameStateDto.h"
#include "core/text/Blank.h"
#include "online/Const.h"
#include "online/launch/PolicyController.h"
#include "platform/base/Numbers.h"
#include "platform/device/Preferences.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/controls/Slider.h"
#include "platform/world/Animator.h"
#include "presentation/text/LManager.h"
#include "presentation/text/LocalizedText.h"

namespace quellmor {
namespace {

using Self = LoadingGameController;

const std::string StateKey(GameStateDto::Key);
const std::string ConfigurationKey(GameConfigurationDto::TitleDataKey);

}  // namespace

void LoadingGameController::OnCreate() {
    BecomeIdle();
    FillInRememberedLogin();
    Open();
}

void LoadingGameController::OnDestroy() {
    if (mainBackground) mainBackground->Destroy();
}

// Turning it off leaves the canvas on, since the status line, the bar and the failure panel are
// drawn on it too.
void LoadingGameController::Enable(bool enable) {
    if (enable) canvas->SetEnabled(true);
    animator->Owner().SetActive(enable);
}

void LoadingGameController::SetStatus(const std::string& key) {
    loadingText->SetLocalizedKey(key);
    loadingText->SetEnabled(true);
}

void LoadingGameController::UserLoggedIn() {
    Close();
    _authStatus = AuthStatus::None;
    _loggedIn = true;
    SetStatus("Launch.Configuration");
    _gameService.playFab.Call(GetTitleDataRequest{}, TiedTo(*this, &Self::OnGameConfigurationLoaded),
                              TiedTo(*this, &Self::OnReadingError));
}

void LoadingGameController::OnGameConfigurationLoaded(const GetTitleDataRequest::Result& titleData) {
    Log::Info("[GameConfiguration] {}", ConfigurationKey);
    // A missing entry is no error: the content keeps the configuration it already has.
    if (titleData.Data.contains(ConfigurationKey))
        TryApplyRemoteConfiguration(_content, titleData.Data.at(ConfigurationKey));

    SetStatus("Launch.PlayerData");
    const std::string local = GetEngine().services.preferences.GetString(StateKey);
    // Without a linked address, a save on the device is used and the account's data is not
    // requested.
    if (Utils::IsEmpty(_gameService.gameState.linkedEmail) && !Utils::IsEmpty(local))
        return OnDataReceived({.Data = {{StateKey, {local}}}});

    const auto onResult = [this, local](GetUserDataRequest::Result userData) {
        // If the first save after linking an address never arrived, the device still has the only copy.
        const std::string linker = GetEngine().services.preferences.GetString(Const::LinkingPlayerId);
        // The player id is compared so that a save left by another account is not taken over.
        // insert() does not replace an existing entry, so a record from the account wins and the
        // local copy just fills a gap.
        if (linker == _gameService.playFab.PlayFabId() && !Utils::IsEmpty(local))
            userData.Data.insert({StateKey, {local}});
        OnDataReceived(userData);
    };
    _gameService.playFab.Call(GetUserDataRequest{.Keys = {StateKey}}, TiedTo(*this, onResult),
                              TiedTo(*this, &Self::OnReadingError));
}

void LoadingGameController::OnDataReceived(const GetUserDataRequest::Result& userData) {
    GameState& state = _gameService.gameState;
    // No record means a player without a save: the state stays as it is and is stamped with the
    // current time.
    if (const auto record = userData.Data.find(StateKey); record == userData.Data.end()) {
        state.updateTime = Now();
    } else {
        try {
            state.Load(GameStateDto::Parse(record->second.Value), _content.configuration);
        } catch (const std::exception& error) {
            // The barrier stays shut, so nothing will be saved over the record.
            Log::Warning("[LoadingGameController] The saved state cannot be read: {}", error.what());
            return StopLaunch("Launch.SaveUnreadable");
        }
        state.dataVersion = userData.DataVersion;
        _content.localization.language = state.settings.language;
        LManager::Instance(*this).onLanguageChanged.Raise(state.settings.language);
    }

    loadingText->SetArgs({0});
    SetStatus("Launch.Loading");
    loadingSlider->Owner().SetActive(true);
    _loadingRunning = true;
}

void LoadingGameController::OnReadingError(const PlayFabError& error) {
    _gameService.HandleError(error);
    StopLaunch("Launch.DataUnavailable");
}

// Hides the status line, which would still announce a step in progress, and shows the reason
// instead.
void LoadingGameController::StopLaunch(const std::string& reasonKey) {
    loadingText->SetEnabled(false);
    failureText->SetLocalizedKey(reasonKey);
    failurePanel->SetActive(true);
}

void LoadingGameController::OnFixedUpdate() {
    if (!_loadingRunning) return;
    Slider& bar = *loadingSlider;
    // The bar measures time and not work, as everything has been read by now. At 0.8 units a
    // second, a bar with a maximum of 1 fills in about 1.25 seconds, and a value of 0.5 shows as
    // 50.
    bar.SetValue(bar.Value() + Time::FixedDelta * loadingSpeed);
    loadingText->SetArgs({RoundToInt(bar.Value() / bar.maxValue * 100)});
    if (bar.Value() < bar.maxValue) return;

    // Cleared first, so a further fixed step cannot hand over a second time.
    _loadingRunning = false;
    if (policyController) policyController->Owner().Destroy();
    Owner().Destroy();
    _gameService.OnGameLoadingCompleted();
}

}  // namespace quellmor
