#pragma once

#include <string>

#include "platform/ads/PortalAds.h"
#include "platform/ads/RewardedVideoAds.h"
#include "platform/base/Event.h"
#include "platform/base/Reflect.h"
#include "platform/engine/ReplyQueue.h"

namespace quellmor {

/// How the stand-in services take every advertisement. Show waits for the card's answer; Finish and Skip end
/// it at once; FailToLoad never gets as far as showing; FailToShow begins and ends in failure; Silent never
/// answers at all.
QUELLMOR_ENUM(SandboxAdBehaviour, Show, Finish, Skip, FailToLoad, FailToShow, Silent);

/// Stands in for every advertising service with one test advertisement. Whoever listens to onShow shows the
/// player a card and passes on how it ended; a test may instead decide every advertisement in advance.
class SandboxAds final : public RewardedVideoAds,
                         public CrazyGamesAds,
                         public GamePixAds,
                         public GameDistributionPortal,
                         public GameMonetizePortal {
public:
    using Behaviour = SandboxAdBehaviour;

    explicit SandboxAds(ReplyQueue replies) : _replies(std::move(replies)) {}

    Behaviour behaviour = Behaviour::Show;
    /// The name of the service that shows an advertisement.
    Event<const std::string&> onShow;
    /// From the card: Finished, Skipped or Failed. Does nothing while no advertisement shows.
    void Answer(AdShowResult result);
    bool Showing() const { return static_cast<bool>(_answer); }

    void Initialize(const std::string& gameId, bool testMode, bool loadPerPlacement,
                    InitListener listener) override;
    void SetShowListener(ShowListener listener) override { _videoShow = std::move(listener); }
    void Load(const std::string& placement, LoadListener listener) override;
    void Show(const std::string& placement) override;

    void RequestAd(AdType type, CrazyGamesAds::Callbacks callbacks) override;
    void RewardAd(std::function<void()> onSuccess, std::function<void()> onFailure) override;

    void SetCallbacks(GameDistributionPortal::Callbacks callbacks) override {
        _distribution = std::move(callbacks);
    }
    void ShowRewardedAd() override;

    void SetPauseGameCallback(std::function<void()> onPauseGame) override { _pause = std::move(onPauseGame); }
    void SetResumeGameCallback(std::function<void()> onResumeGame) override { _resume = std::move(onResumeGame); }
    void ShowAd() override;

private:
    /// Decides one advertisement now or through the card, and hands its end to answer.
    void Play(const std::string& service, std::function<void(AdShowResult)> answer);
    void Post(const std::function<void()>& callback) const;

    ReplyQueue _replies;
    std::function<void(AdShowResult)> _answer;
    bool _initialised = false;
    ShowListener _videoShow;
    GameDistributionPortal::Callbacks _distribution;
    std::function<void()> _pause;
    std::function<void()> _resume;
};

}  // namespace quellmor
