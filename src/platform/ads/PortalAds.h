#pragma once

#include <functional>
#include <string>

// The advertising interfaces of the web portals. Answers come on the main thread, never from inside the call.
namespace quellmor {

class CrazyGamesAds {
public:
    enum class AdType { Midgame, Rewarded };
    struct Callbacks {
        std::function<void()> adStarted;
        std::function<void()> adFinished;
        std::function<void(const std::string& error)> adError;
    };

    virtual ~CrazyGamesAds() = default;
    virtual void RequestAd(AdType type, Callbacks callbacks) = 0;
};

class GamePixAds {
public:
    virtual ~GamePixAds() = default;
    virtual void RewardAd(std::function<void()> onSuccess, std::function<void()> onFailure) = 0;
};

/// Reports through the callbacks it was given; what it shows it decides itself, once asked.
class GameDistributionPortal {
public:
    struct Callbacks {
        std::function<void()> onResumeGame;
        std::function<void()> onPauseGame;
        std::function<void(int progress)> onPreloadRewardedVideo;
        std::function<void()> onRewardGame;
        std::function<void()> onRewardedVideoSuccess;
        std::function<void()> onRewardedVideoFailure;
    };

    virtual ~GameDistributionPortal() = default;
    virtual void SetCallbacks(Callbacks callbacks) = 0;
    virtual void ShowRewardedAd() = 0;
};

/// Pauses the game for an advertisement and resumes it afterwards.
class GameMonetizePortal {
public:
    virtual ~GameMonetizePortal() = default;
    virtual void SetPauseGameCallback(std::function<void()> onPauseGame) = 0;
    /// An empty callback clears it.
    virtual void SetResumeGameCallback(std::function<void()> onResumeGame) = 0;
    virtual void ShowAd() = 0;
};

}  // namespace quellmor
