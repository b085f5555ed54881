/*
 * Brings outside advertising services with different callbacks into one shape, the LoadAdResult.
 * LoadAd puts a fresh result into _loadAdResult, asks the service to begin and returns a second
 * pointer to the same result. The service's callbacks then report through Heard and end the
 * attempt through Settle, while RewardedAdsController reads the result once a frame and moves on
 * when it leaves Loading. The field holds one attempt at a time and is empty between attempts,
 * when both helpers do nothing. Callbacks are tied to their supplier, since they work on its
 * fields.
 */
#include "economy/ads/AdsSuppliers.h"

#include "core/rules/OfflineGameService.h"
#include "platform/base/Log.h"

namespace quellmor {
namespace {

// Loading opens an attempt that callbacks will end; FailedToLoad makes one that is over before it
// begins.
LoadAdResultPtr NewResult(AdStatus status = AdStatus::Loading) {
    return std::make_shared<LoadAdResult>(LoadAdResult{status});
}

/// Writes the attempt's end, once: a later callback of the same attempt changes nothing.
void Settle(LoadAdResultPtr& result, AdStatus status) {
    // The controller may have given the attempt up already; its FailedToLoad then stands, even if
    // success is reported later.
    if (result && result->status == AdStatus::Loading) result->status = status;
    // Lets go of the supplier's pointer only. The controller holds its own and still reads the
    // status from it.
    result.reset();
}

/// A word from the service about the attempt under way, which keeps it from counting as silent.
void Heard(const LoadAdResultPtr& result, bool showing = false) {
    if (!result) return;
    ++result->reports;
    // Once on, showing stays on for the attempt. A later report without it must not bring the
    // permitted silence back from 300 seconds to 60.
    result->showing = result->showing || showing;
}

}  // namespace

// Called by the controller at game load for an active supplier only, so the service is not
// initialised through a supplier that is switched off.
void VideoAdsSupplier::Init() {
    _gameId = onIPhone ? iOsGameId : androidGameId;
    // Both callbacks here only log. An attempt is ended by the load and show callbacks instead.
    _service.Initialize(
        _gameId, gameConfiguration.testMode, true,
        {.onInitializationComplete =
             TiedTo(*this, [] { Log::Info("[VideoAdsSupplier] OnInitializationComplete"); }),
         .onInitializationFailed = TiedTo(*this, [](const std::string& error, const std::string& message) {
             Log::Info("[VideoAdsSupplier] OnInitializationFailed {}: {}", error, message);
         })});
    // Set once for all shows, unlike the load callbacks, which go with each Load. The listeners
    // therefore find the current attempt through _loadAdResult.
    _service.SetShowListener({
        .onShowFailure =
            TiedTo(*this, [this](const std::string&, const std::string& error,
                                 const std::string& message) { Fail("OnShowFailure", error, message); }),
        .onShowStart = TiedTo(*this,
                              [this](const std::string& placement) {
                                  Log::Info("[VideoAdsSupplier] OnShowStart {}", placement);
                                  Heard(_loadAdResult, true);
                              }),
        .onShowComplete = TiedTo(*this, &VideoAdsSupplier::OnShowComplete),
    });
}

// Loading and showing are separate steps: this asks for the load, OnAdLoaded starts the show, and
// OnShowComplete or Fail ends the attempt.
LoadAdResultPtr VideoAdsSupplier::LoadAd() {
    _loadAdResult = NewResult();
    // A callback that runs within the call below would settle the attempt and empty _loadAdResult.
    // The caller reads the result without a null check, so it gets this copy of the pointer.
    LoadAdResultPtr result = _loadAdResult;
    _service.Load(Placement(),
                  {.onAdLoaded = TiedTo(*this, &VideoAdsSupplier::OnAdLoaded),
                   .onAdFailedToLoad = TiedTo(
                       *this, [this](const std::string&, const std::string& error, const std::string& message) {
                           Fail("OnAdFailedToLoad", error, message);
                       })});
    return result;
}

void VideoAdsSupplier::OnAdLoaded(const std::string& placement) {
    Log::Info("[VideoAdsSupplier] OnAdLoaded {}", placement);
    Heard(_loadAdResult);
    // Another placement still counts as a word from the service, but starts no show, and the
    // attempt goes on waiting.
    if (placement == Placement()) _service.Show(placement);
}

// The common end of a failed load and a failed show, after which the controller tries its next
// active supplier.
void VideoAdsSupplier::Fail(std::string_view callback, const std::string& error, const std::string& message) {
    Log::Info("[VideoAdsSupplier] {} {}: {}", callback, error, message);
    Settle(_loadAdResult, AdStatus::FailedToLoad);
}

// A skipped advertisement was still watched for a while, so it earns the reward; a failed one was not seen.
void VideoAdsSupplier::OnShowComplete(const std::string& placement, AdShowResult result) {
    Log::Info("[VideoAdsSupplier] OnShowComplete {} {}", placement,
              result == AdShowResult::Finished  ? "Finished"
              : result == AdShowResult::Skipped ? "Skipped"
                                                : "Failed");
    Settle(_loadAdResult, result == AdShowResult::Failed ? AdStatus::FailedToLoad : AdStatus::Completed);
}

LoadAdResultPtr CrazyGamesAdsSupplier::LoadAd() {
    // Must be in place before the request goes out, since the callbacks write to whatever the
    // field holds when they run.
    _loadAdResult = NewResult();
    LoadAdResultPtr result = _loadAdResult;
    _portal.RequestAd(CrazyGamesAds::AdType::Rewarded,
                      {.adStarted = TiedTo(*this,
                                           [this] {
                                               Log::Info("[CrazyGamesAdsSupplier] adStarted");
                                               Heard(_loadAdResult, true);
                                           }),
                       .adFinished = TiedTo(*this, [this] { Settle(_loadAdResult, AdStatus::Completed); }),
                       .adError = TiedTo(*this, [this](const std::string& error) {
                           Log::Info("[CrazyGamesAdsSupplier] adError {}", error);
                           Settle(_loadAdResult, AdStatus::FailedToLoad);
                       })});
    return result;
}

// This portal says nothing until the end, so one of its advertisements that outlasts the silence limit is
// given up.
LoadAdResultPtr GamePixAdSupplier::LoadAd() {
    _loadAdResult = NewResult();
    LoadAdResultPtr result = _loadAdResult;
    // Neither callback calls Heard, so reports stays at 0 and the 60 seconds run from the start of
    // the attempt.
    _portal.RewardAd(TiedTo(*this, [this] { Settle(_loadAdResult, AdStatus::Completed); }),
                     TiedTo(*this, [this] { Settle(_loadAdResult, AdStatus::FailedToLoad); }));
    return result;
}

// The callbacks are set once and serve all later attempts. One that arrives before the first
// attempt, or after an attempt has settled, is logged and changes nothing.
void GameDistributionAdSupplier::OnCreate() {
    Log::Info("[GameDistribution] Awake");
    // The portal pauses the game while its advertisement shows.
    const auto heard = [this](const char* line, bool showing = false) {
        return TiedTo(*this, [this, line, showing] {
            Log::Info("{}", line);
            Heard(_loadAdResult, showing);
        });
    };
    _portal.SetCallbacks({
        .onResumeGame = heard("[GameDistribution] OnResumeGame"),
        .onPauseGame = heard("[GameDistribution] OnPauseGame", true),
        .onPreloadRewardedVideo = TiedTo(*this,
                                         [this](int progress) {
                                             Log::Info("[GameDistribution] OnPreloadRewardedVideo progress={}",
                                                       progress);
                                             Heard(_loadAdResult);
                                         }),
        .onRewardGame = heard("[GameDistribution] OnRewardGame"),
        .onRewardedVideoSuccess = TiedTo(*this,
                                         [this] {
                                             Log::Info("[GameDistribution] OnRewardedVideoSuccess");
                                             // This completes the attempt; OnRewardGame counts
                                             // only as a report.
                                             Settle(_loadAdResult, AdStatus::Completed);
                                         }),
        .onRewardedVideoFailure = TiedTo(*this,
                                         [this] {
                                             Log::Info("[GameDistribution] OnRewardedVideoFailure");
                                             Settle(_loadAdResult, AdStatus::FailedToLoad);
                                         }),
    });
}

LoadAdResultPtr GameDistributionAdSupplier::LoadAd() {
    Log::Info("[GameDistribution] LoadAd");
    _loadAdResult = NewResult();
    LoadAdResultPtr result = _loadAdResult;
    // Takes no callbacks: the answers come through those set in OnCreate.
    _portal.ShowRewardedAd();
    return result;
}

void GameMonetizeAdSupplier::OnCreate() {
    // Set back by one interval so that the first request passes. Were adsInterval 60, the
    // difference would be 60 at once, and 60 < 60 is false.
    _lastLoadTime = Now() - adsInterval;
    _portal.SetPauseGameCallback(TiedTo(*this, &GameMonetizeAdSupplier::OnPauseGame));
}

// The interval runs from the end of the last advertisement, not from the last request, so an
// attempt that showed nothing does not delay the next.
LoadAdResultPtr GameMonetizeAdSupplier::LoadAd() {
    if (Now() - _lastLoadTime < adsInterval) {
        OfflineGameService::Instance(*this).PublishError(IntervalError);
        // Not stored in _loadAdResult, and failed from the outset, so the controller moves on
        // without waiting a frame.
        return NewResult(AdStatus::FailedToLoad);
    }
    _loadAdResult = NewResult();
    LoadAdResultPtr result = _loadAdResult;
    _portal.ShowAd();
    return result;
}

// The game is paused for the advertisement, which then shows.
void GameMonetizeAdSupplier::OnPauseGame() {
    Heard(_loadAdResult, true);
    // Listened for only after a pause, so that a resume without one cannot complete the attempt.
    _portal.SetResumeGameCallback(TiedTo(*this, &GameMonetizeAdSupplier::OnResumeGame));
}

void GameMonetizeAdSupplier::OnResumeGame() {
    _lastLoadTime = Now();
    // Removed again, or a later resume that follows no advertisement would restart the interval
    // and could complete a new attempt too early.
    _portal.SetResumeGameCallback({});
    Settle(_loadAdResult, AdStatus::Completed);
}

}  // namespace quellmor
