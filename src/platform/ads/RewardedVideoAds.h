#pragma once

#include <functional>
#include <string>

namespace quellmor {

/// How a shown advertisement ended.
enum class AdShowResult { Finished, Skipped, Failed };

/// The mobile rewarded-video service: set up once with the game's id, then load a placement and show it.
/// Answers come on the main thread, never from inside the call.
class RewardedVideoAds {
public:
    struct InitListener {
        std::function<void()> onInitializationComplete;
        std::function<void(const std::string& error, const std::string& message)> onInitializationFailed;
    };
    struct LoadListener {
        std::function<void(const std::string& placement)> onAdLoaded;
        std::function<void(const std::string& placement, const std::string& error, const std::string& message)>
            onAdFailedToLoad;
    };
    struct ShowListener {
        std::function<void(const std::string& placement, const std::string& error, const std::string& message)>
            onShowFailure;
        std::function<void(const std::string& placement)> onShowStart;
        std::function<void(const std::string& placement, AdShowResult result)> onShowComplete;
    };

    virtual ~RewardedVideoAds() = default;

    virtual void Initialize(const std::string& gameId, bool testMode, bool loadPerPlacement,
                            InitListener listener) = 0;
    /// The listener of every show from now on.
    virtual void SetShowListener(ShowListener listener) = 0;
    virtual void Load(const std::string& placement, LoadListener listener) = 0;
    virtual void Show(const std::string& placement) = 0;
};

}  // namespace quellmor
