/*
 * Counts down the first unclaimed slot of the saved chain and pays its gift when asked.
 * OnGameLoaded fills an empty chain and calls Offer, which picks the slot, draws it and follows
 * the clock while time remains; OnTimeChanged takes off the elapsed time until the slot is
 * Available; ClaimReward pays and calls Offer for the next one. _onlineRewardState points into the
 * saved slot list, so it has to be dropped and looked up again whenever that list is rebuilt.
 */
#include "economy/online/OnlineRewardsController.h"

#include "core/events/GameEventsHandler.h"
#include "core/rules/OfflineGameService.h"
#include "core/text/NumberText.h"
#include "core/time/GameResetHandler.h"
#include "core/time/GameTimeController.h"
#include "core/time/TimeText.h"

namespace quellmor {

// Events are tried in list order, and an item already received lets a later event for the same
// slot take its place. The start belongs to the event and the end does not: from 1000 to 2000, a
// time of 1000 matches and 2000 does not.
std::optional<ItemCountEntry> OnlineRewardsController::GetRewardOverride(const GameConfiguration& configuration,
                                                                         const std::vector<std::string>& received,
                                                                         int index, std::int64_t now) {
    for (const OnlineRewardEvent& event : configuration.onlineRewardsConfiguration.events) {
        if (event.rewardIndex != index || now < event.startTime || now >= event.endTime) continue;
        if (std::ranges::find(received, event.reward.itemId) != received.end()) continue;
        return event.reward;
    }
    return std::nullopt;
}

void OnlineRewardsController::OnCreate() {
    GameEventsHandler::Instance(GetScene()).OnGameLoaded(*this, [this] { OnGameLoaded(); });
    GameResetEventListener::Instance(GetScene()).onGameReset.Add(*this, &OnlineRewardsController::OnGameReset);
}

OnlineRewardsState& OnlineRewardsController::State() const {
    return OfflineGameService::Instance(*this).gameState.onlineRewardsState;
}

void OnlineRewardsController::OnGameLoaded() {
    ListenToClock(false);
    _onlineRewardState = nullptr;
    OfflineGameService& rules = OfflineGameService::Instance(*this);
    std::vector<OnlineRewardState>& slots = State().rewardStatusList;
    if (slots.empty()) {
        const OnlineRewardsConfiguration& chain = rules.gameConfiguration.onlineRewardsConfiguration;
        for (std::size_t i = 0; i < chain.onlineTimeIntervalsMillis.size(); ++i) {
            // The gift is fixed when the chain is built, so an event that starts later does not
            // change slots already saved.
            const auto reward = GetRewardOverride(rules.gameConfiguration, rules.gameState.receivedOnlineRewards,
                                                  static_cast<int>(i), Now());
            // The argument of value_or is evaluated even when an override exists, so
            // defaultRewards needs an entry for each interval; at() throws when it is shorter.
            slots.push_back({.totalOnlineTime = chain.onlineTimeIntervalsMillis[i],
                             .status = RewardStatus::None,
                             .reward = reward.value_or(chain.defaultRewards.at(i))});
        }
    }
    Offer();
}

void OnlineRewardsController::Offer() {
    _onlineRewardState = FindNextRewardState();
    panel->SetActive(_onlineRewardState != nullptr);
    if (!_onlineRewardState) return;
    UpdateRewardView(*_onlineRewardState);
    const bool ready = _onlineRewardState->status == RewardStatus::Available;
    ShowReady(ready);
    if (!ready) {
        // Counts the time since the last step at once, which may already make the slot Available.
        // The status is therefore checked again before subscribing, or a finished slot would keep
        // listening to the clock.
        OnTimeChanged();
        if (_onlineRewardState && _onlineRewardState->status != RewardStatus::Available) ListenToClock(true);
    }
}

void OnlineRewardsController::OnGameReset() {
    // This frees the slot that _onlineRewardState may point to, so OnGameLoaded, which clears the
    // pointer, has to follow directly.
    State() = {};
    OnGameLoaded();
}

OnlineRewardState* OnlineRewardsController::FindNextRewardState() {
    for (OnlineRewardState& slot : State().rewardStatusList) {
        if (slot.status != RewardStatus::Claimed) return &slot;
    }
    return nullptr;
}

void OnlineRewardsController::OnTimeChanged() {
    if (!_onlineRewardState) _onlineRewardState = FindNextRewardState();
    if (!_onlineRewardState || _onlineRewardState->status != RewardStatus::None) return;
    OnlineRewardsState& state = State();
    OfflineGameService& rules = OfflineGameService::Instance(*this);
    const std::int64_t now = Now();
    // Without an earlier step the count starts now, with nothing elapsed.
    if (state.lastUpdateTime <= 0) state.lastUpdateTime = now;
    const std::int64_t elapsed = now - state.lastUpdateTime;
    // A clock set back changes nothing, not even the last step's time: the count goes on once the clock has
    // passed it again, so going back and forth gains nothing.
    if (elapsed > 0) {
        state.lastUpdateTime = now;
        // With 5000 left and a step from 100000 to 101000, 4000 remain. The value may fall below
        // zero after a long absence; the label then shows zero, and the surplus is not carried
        // over to the next slot.
        _onlineRewardState->totalOnlineTime -= elapsed;
        rules.SaveGameState();
    }
    onlineTimeView->SetPlainText(Utils::FormatDays(std::max<std::int64_t>(0, _onlineRewardState->totalOnlineTime)));
    if (_onlineRewardState->totalOnlineTime > 0) return;

    // Saved, so that after a restart Offer shows the gift as ready without counting again.
    _onlineRewardState->status = RewardStatus::Available;
    rules.SaveGameState();
    ListenToClock(false);
    ShowReady(true);
}

void OnlineRewardsController::ClaimReward() {
    OnlineRewardState* slot = _onlineRewardState;
    if (!slot || slot->status != RewardStatus::Available) return;
    OfflineGameService& rules = OfflineGameService::Instance(*this);
    const ItemPtr item = rules.gameConfiguration.gameInventoryCollection.Create(
        slot->reward.itemId, slot->reward.itemCount, GetRandom());
    // Claimed before anything is granted, so that a second tap finds nothing to pay.
    slot->status = RewardStatus::Claimed;
    std::vector<std::string>& received = rules.gameState.receivedOnlineRewards;
    // Default gifts are recorded too, once per id, and GetRewardOverride passes over events for an
    // id in this list.
    if (std::ranges::find(received, item->id) == received.end()) received.push_back(item->id);
    // The next slot counts from the claim. If a gift became ready at 10000 and is claimed at
    // 70000, the 60000 it lay waiting are not taken off the next slot.
    State().lastUpdateTime = Now();
    rules.AwardItem(*item, true);
    if (RewardsWindow* window = rewardsController.Get()) window->AwardItems({item}, {});
    Offer();
}

void OnlineRewardsController::UpdateRewardView(const OnlineRewardState& slot) {
    // Created for its icon alone; ClaimReward creates the item that is granted.
    const ItemPtr item = OfflineGameService::Instance(*this).gameConfiguration.gameInventoryCollection.Create(
        slot.reward.itemId, slot.reward.itemCount, GetRandom());
    rewardCountView->SetPlainText(Utils::Normalize(std::int64_t{slot.reward.itemCount}));
    rewardIconView->SetPicture(item->icon);
}

void OnlineRewardsController::ShowReady(bool ready) {
    EnableReward(ready);
    onlineTimeView->Owner().SetActive(!ready);
    readyView->SetActive(ready);
}

void OnlineRewardsController::ListenToClock(bool listen) {
    auto& clock = GameTimeController::Instance(GetScene()).onTimeChanged;
    // Removing the old listener first keeps at most one subscription, however often this is
    // called.
    if (_clockListener != ListenerId::None) clock.Remove(std::exchange(_clockListener, ListenerId::None));
    if (listen) _clockListener = clock.Add(*this, &OnlineRewardsController::OnTimeChanged);
}

}  // namespace quellmor
