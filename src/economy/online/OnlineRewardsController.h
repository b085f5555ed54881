#pragma once

#include <optional>

#include "core/config/GameConfiguration.h"
#include "core/state/RewardState.h"
#include "core/util/Binding.h"
#include "platform/ui/Image.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/text/Label.h"
#include "presentation/rewards/RewardsWindow.h"

namespace quellmor {

/// The day's chain of timed gifts. One slot counts down at a time, on the wall clock, so the time the game was
/// closed counts too; when it has run out its gift can be claimed, and the next slot starts. The daily reset
/// builds a new chain.
class OnlineRewardsController final : public Component {
public:
    /// Shown while the chain has a slot to offer.
    Handle<Object> panel;
    Handle<Label> onlineTimeView;
    /// Shows in place of the time once the gift can be claimed.
    Handle<Object> readyView;
    Handle<Button> claimRewardButton;
    Handle<Label> rewardCountView;
    Handle<Image> rewardIconView;
    Binding<RewardsWindow> rewardsController;

    /// The first live event for that slot whose item has never been claimed.
    static std::optional<ItemCountEntry> GetRewardOverride(const GameConfiguration& configuration,
                                                           const std::vector<std::string>& received, int index,
                                                           std::int64_t now);

    void OnCreate() override;
    void OnGameLoaded();
    void OnGameReset();
    void OnTimeChanged();
    void ClaimReward();
    /// The first slot that is not claimed: one that was ready and left unclaimed is offered again.
    OnlineRewardState* FindNextRewardState();
    void UpdateRewardView(const OnlineRewardState& slot);
    void EnableReward(bool enable) { claimRewardButton->SetInteractable(enable); }

private:
    OnlineRewardsState& State() const;
    /// Offers the current slot: live at once when its time is up, otherwise counting.
    void Offer();
    void ListenToClock(bool listen);
    void ShowReady(bool ready);

    OnlineRewardState* _onlineRewardState = nullptr;
    ListenerId _clockListener = ListenerId::None;
};

}  // namespace quellmor
