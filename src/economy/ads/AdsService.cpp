#include "economy/ads/AdsService.h"

#include "core/events/GameEventsHandler.h"
#include "core/rules/OfflineGameService.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"

namespace quellmor {

void RewardedAdsController::OnCreate() {
    GameEventsHandler::Instance(*this).OnGameLoaded(*this, &RewardedAdsController::OnGameLoaded);
}

void RewardedAdsController::OnGameLoaded() {
    for (const Handle<AdsSupplier>& supplier : adsSuppliers)
        if (supplier && supplier->Owner().Active()) supplier->Init();
}

bool RewardedAdsController::LoadAd(LoadAdRequest request) {
    if (_running) return false;
    _running = true;
    StartRoutine(Run(std::move(request)));
    return true;
}

// The game stops without the routine's end, as when the scene is reloaded: the sounds must not stay silent.
void RewardedAdsController::OnDisable() {
    if (!_running) return;
    _running = false;
    if (SoundMuting* muting = settingsController.Get()) muting->UnMuteSounds(_levels);
}

Routine RewardedAdsController::Run(LoadAdRequest request) {
    if (loadingPopup) loadingPopup->Open();
    if (SoundMuting* muting = settingsController.Get()) _levels = muting->MuteSounds();

    AdStatus status = AdStatus::FailedToLoad;
    for (const Handle<AdsSupplier>& supplier : adsSuppliers) {
        if (!supplier || !supplier->Owner().ActiveInScene()) continue;
        const LoadAdResultPtr result = supplier->LoadAd();
        // The limits count from the service's last word, so only silence fails an attempt, never a long
        // advertisement. Given up, the attempt has failed for good, and a late answer changes nothing.
        int reports = result->reports;
        double heard = GetEngine().time.real;
        while (result->status == AdStatus::Loading) {
            const double now = GetEngine().time.real;
            if (result->reports != reports) {
                reports = result->reports;
                heard = now;
            }
            if (now - heard >= (result->showing ? ShowLimitSeconds : SilenceLimitSeconds)) {
                result->status = AdStatus::FailedToLoad;
            } else {
                co_await EndOfFrame;
            }
        }
        status = result->status;
        if (status == AdStatus::Completed) break;
        Log::Warning("Ad failed to load for {}", supplier->Owner().name);
    }

    if (SoundMuting* muting = settingsController.Get()) muting->UnMuteSounds(_levels);
    _running = false;
    _lastStatus = status;
    if (loadingPopup) {
        loadingPopup->Disable();
        loadingPopup->Close();
    }
    if (status == AdStatus::Completed) {
        if (request.onComplete) request.onComplete();
        OfflineGameService::Instance(*this).PlayFabPlayerEvent(PlayFabPlayerEventType::AdsCompleted,
                                                               Json::Object{{"adSource", request.adSource}});
    }
    if (request.onFinished) request.onFinished();
}

}  // namespace quellmor
