/*
 * Takes the advertisement requests of several services and brings them together in Play, which
 * ends one at once as behaviour says, or stores its answer function and raises onShow until Answer
 * is called. Each service wraps its own callbacks in a function of the AdShowResult, so Play knows
 * nothing of them. There is one stored answer, shared by all the services.
 */
#include "platform/sandbox/SandboxAds.h"

#include <utility>

namespace quellmor {
namespace {

constexpr const char* NoFill = "NO_FILL";
constexpr const char* NoFillMessage = "No test advertisement to load";

// Skipped counts as watched. Show does not ask this: it passes the result itself to its listener.
bool Watched(AdShowResult result) {
    return result != AdShowResult::Failed;
}

}  // namespace

// Drops an empty callback, so a plain one may be passed unchecked. One wrapped by bind_front must
// be tested before the wrapping, because the wrapper is never empty and would throw when run.
void SandboxAds::Post(const std::function<void()>& callback) const {
    if (callback) _replies.Post(callback);
}

void SandboxAds::Play(const std::string& service, std::function<void(AdShowResult)> answer) {
    // Moves answer away, so it may run once only; each case that calls it returns at once.
    const auto decided = [&](AdShowResult result) { Post(std::bind_front(std::move(answer), result)); };
    switch (behaviour) {
        case Behaviour::Show:
            // A card that was left open ends unwatched, so that its service is not left waiting.
            if (_answer) Answer(AdShowResult::Failed);
            // Stored before the event, so that a listener may call Answer from inside onShow.
            _answer = std::move(answer);
            onShow.Raise(service);
            return;
        case Behaviour::Finish: return decided(AdShowResult::Finished);
        case Behaviour::Skip: return decided(AdShowResult::Skipped);
        case Behaviour::FailToLoad:
        case Behaviour::FailToShow: return decided(AdShowResult::Failed);
        case Behaviour::Silent: return;
    }
}

void SandboxAds::Answer(AdShowResult result) {
    if (!_answer) return;
    // The exchange empties _answer before the reply is posted, so Showing is false at once and a
    // second Answer does nothing.
    Post(std::bind_front(std::exchange(_answer, nullptr), result));
}

void SandboxAds::Initialize(const std::string&, bool, bool, InitListener listener) {
    _initialised = true;
    Post(listener.onInitializationComplete);
}

void SandboxAds::Load(const std::string& placement, LoadListener listener) {
    if (behaviour == Behaviour::Silent) return;
    // A load before Initialize fails in the same way as one that is told to fail.
    if (behaviour == Behaviour::FailToLoad || !_initialised) {
        if (listener.onAdFailedToLoad)
            Post(std::bind_front(listener.onAdFailedToLoad, placement, NoFill, NoFillMessage));
        return;
    }
    if (listener.onAdLoaded) Post(std::bind_front(listener.onAdLoaded, placement));
}

void SandboxAds::Show(const std::string& placement) {
    if (behaviour == Behaviour::Silent) return;
    const ShowListener listener = _videoShow;
    if (listener.onShowStart) Post(std::bind_front(listener.onShowStart, placement));
    Play("video", [listener, placement](AdShowResult result) {
        if (listener.onShowComplete) listener.onShowComplete(placement, result);
    });
}

void SandboxAds::RequestAd(AdType, CrazyGamesAds::Callbacks callbacks) {
    if (behaviour == Behaviour::Silent) return;
    if (behaviour == Behaviour::FailToLoad) {
        if (callbacks.adError) Post(std::bind_front(callbacks.adError, "unfilled"));
        return;
    }
    Post(callbacks.adStarted);
    Play("CrazyGames", [callbacks](AdShowResult result) {
        if (Watched(result)) {
            if (callbacks.adFinished) callbacks.adFinished();
        } else if (callbacks.adError) {
            callbacks.adError("the test advertisement failed");
        }
    });
}

void SandboxAds::RewardAd(std::function<void()> onSuccess, std::function<void()> onFailure) {
    if (behaviour == Behaviour::Silent) return;
    if (behaviour == Behaviour::FailToLoad) return Post(onFailure);
    Play("GamePix", [onSuccess, onFailure](AdShowResult result) {
        const auto& callback = Watched(result) ? onSuccess : onFailure;
        if (callback) callback();
    });
}

void SandboxAds::ShowRewardedAd() {
    if (behaviour == Behaviour::Silent) return;
    const GameDistributionPortal::Callbacks callbacks = _distribution;
    if (behaviour == Behaviour::FailToLoad) return Post(callbacks.onRewardedVideoFailure);
    if (callbacks.onPreloadRewardedVideo) Post(std::bind_front(callbacks.onPreloadRewardedVideo, 100));
    Post(callbacks.onPauseGame);
    // After a watched advertisement the reward comes first, then success, then the resume. After a
    // failed one the resume still follows the failure callback, so the pause posted above does not
    // outlast the answer.
    Play("GameDistribution", [callbacks](AdShowResult result) {
        if (Watched(result) && callbacks.onRewardGame) callbacks.onRewardGame();
        const auto& ended = Watched(result) ? callbacks.onRewardedVideoSuccess : callbacks.onRewardedVideoFailure;
        if (ended) ended();
        if (callbacks.onResumeGame) callbacks.onResumeGame();
    });
}

// This portal has no word for a failure: the game is never resumed, so the advertisement is never over.
void SandboxAds::ShowAd() {
    if (behaviour == Behaviour::Silent || behaviour == Behaviour::FailToLoad) return;
    Post(_pause);
    // Captures this and not a copy of the callback, so the resume callback is the one set when the
    // answer runs, and this object must still exist then.
    Play("GameMonetize", [this](AdShowResult result) {
        if (Watched(result)) Post(_resume);
    });
}

}  // namespace quellmor
