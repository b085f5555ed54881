#include "economy/roulette/RouletteController.h"

#include <algorithm>

#include "core/rules/OfflineGameService.h"
#include "core/text/NumberText.h"
#include "core/time/TimeText.h"
#include "core/util/RandomChoice.h"
#include "platform/base/Log.h"
#include "platform/engine/Object.h"

namespace quellmor {
namespace {

constexpr std::string_view CountdownPattern = "HH:mm:ss";

}  // namespace

bool RouletteController::IsFreeSpin() const {
    return _rules.gameState.rouletteState.nextFreeSpinTimeMillis <= Now();
}

const RouletteRewardDefinition& RouletteController::GetRouletteRewardDefinition(RouletteRewardType type) {
    if (_rewardDefinitionsMap.empty()) {
        for (const RouletteRewardDefinition& definition : rewardDefinitions)
            _rewardDefinitionsMap.emplace(definition.rewardType, definition);
    }
    return _rewardDefinitionsMap.at(type);
}

void RouletteController::Open() {
    // Each opening lays the wheel out anew.
    std::vector<RouletteReward> rewards = _rules.gameConfiguration.rouletteSettings.rewards;
    Utils::Shuffle(rewards, GetRandom());
    const std::int64_t stage = _rules.gameState.stage;
    // A wheel with fewer rewards than slots leaves the rest empty.
    for (std::size_t index = 0; index < items.size(); ++index)
        items[index]->Owner().SetActive(index < rewards.size());
    for (std::size_t index = 0; index < items.size() && index < rewards.size(); ++index) {
        const RouletteReward& reward = rewards[index];
        RouletteItem& slot = *items[index];
        slot.id = reward.id;
        slot.amountValue = reward.amount * (reward.isStageMultiplier ? stage : 1);
        slot.amount->SetPlainText(Utils::Normalize(slot.amountValue));
        slot.weightValue = reward.weight;
        const RouletteRewardDefinition& definition = GetRouletteRewardDefinition(reward.type);
        slot.icon->SetPicture(definition.icon);
        slot.bluredIcon->SetPicture(definition.bluredIcon);
        slot.type = reward.type;
        slot.quality = reward.quality;
    }
    spinWheelComponent->EnableBluredSymbols(false, 0);
    UpdateHistoryView(historyOpen);
    UpdateFreeSpinView();
    spinStatus = TransitionStatus::Idle;
    EnableTabToClose(true);
    PopupController::Open();
}

void RouletteController::Close() {
    // The prize is on its way to the rewards popup; the window goes once that is closed.
    if (spinStatus == TransitionStatus::InProgress) return;
    _shownSecondsLeft = -1;
    PopupController::Close();
}

void RouletteController::OnUpdate(float) {
    if (!IsOpen() || (IsFreeSpin() && _shownSecondsLeft < 0)) return;
    const std::int64_t left =
        std::max<std::int64_t>(_rules.gameState.rouletteState.nextFreeSpinTimeMillis - Now(), 0);
    if ((left + 999) / 1000 != _shownSecondsLeft) UpdateFreeSpinView();
}

void RouletteController::UpdateFreeSpinView() {
    const RouletteState& state = _rules.gameState.rouletteState;
    const std::int64_t timeLeft = std::max<std::int64_t>(state.nextFreeSpinTimeMillis - Now(), 0);
    const bool free = timeLeft == 0;
    freeText->SetActive(free);
    freeSpinCountView->Owner().SetActive(free);
    gemPrice->SetActive(!free);
    nextFreeSpinTimeView->Owner().SetActive(!free);
    gemPriceView->SetPlainText(std::to_string(_rules.gameConfiguration.rouletteSettings.spinGemPrice));
    // Whole seconds, rounded up, so that 00:00:00 shows only when the spin is free.
    _shownSecondsLeft = free ? -1 : (timeLeft + 999) / 1000;
    if (!free) nextFreeSpinTimeView->SetArgs({Utils::FormatTime(_shownSecondsLeft * 1000, CountdownPattern)});
}

void RouletteController::Spin() {
    if (spinStatus == TransitionStatus::InProgress) return;
    spinStatus = TransitionStatus::InProgress;
    RouletteState& state = _rules.gameState.rouletteState;
    const bool free = IsFreeSpin();
    if (!free) {
        if (!_rules.TryConsumeGems(_rules.gameConfiguration.rouletteSettings.spinGemPrice, true)) {
            spinStatus = TransitionStatus::Idle;
            return;
        }
        ++state.totalGemSpinsCount;
    } else {
        ++state.totalFreeSpinsCount;
        state.nextFreeSpinTimeMillis =
            Now() + _rules.gameConfiguration.rouletteSettings.freeSpinResetIntervalMillis;
        UpdateFreeSpinView();
        onFreeSpinTaken.Raise();
    }
    if (mutePrimaryFeatureSound) mutePrimaryFeatureSound(false);
    EnableTabToClose(false);

    std::vector<Handle<RouletteItem>> slots = items;
    RouletteItem& slot = *Utils::GetRandomValue(slots, GetRandom());
    switch (slot.type) {
        case RouletteRewardType::Gold: _rules.AwardGold(slot.amountValue, true, false, true); break;
        case RouletteRewardType::Gem:
            onGemsWon.Raise(slot.amountValue);
            _rules.AwardGems(slot.amountValue, true, false, true);
            break;
        default: Log::Info("[RouletteController] reward type not found: {}", NameOf(slot.type));
    }
    AddHistory(slot);
    _rules.PlayFabPlayerEvent(PlayFabPlayerEventType::RouletteSpin,
                              Json::Object{{"itemId", slot.id}, {"isFreeSpin", free}});

    spinWheelComponent->childStopPosition = slot.Owner();
    Handle<RouletteItem> won = slot;
    spinWheelComponent->Spin([this, won] {
        if (won)
            OnSpinCompleted(*won);
        else
            EndSpin();
    });
}

void RouletteController::AddHistory(const RouletteItem& slot) {
    RouletteState& state = _rules.gameState.rouletteState;
    const auto limit =
        static_cast<std::size_t>(std::max(_rules.gameConfiguration.rouletteSettings.historyMaxLimit, 0));
    std::vector<HistoryEntity> history{{slot.id, slot.amountValue}};
    for (const HistoryEntity& entry : state.history) {
        if (history.size() >= limit) break;
        history.push_back(entry);
    }
    history.resize(std::min(history.size(), limit));
    state.history = std::move(history);
    _rules.SaveGameState();
}

void RouletteController::OnSpinCompleted(RouletteItem& slot) {
    Handle<RouletteItem> won = slot;
    const auto onComplete = [this, won] {
        if (won)
            OnRewardCompleted(*won);
        else
            EndSpin();
    };
    RewardsWindow* window = rewardsController.Get();
    if (!window) return OnRewardCompleted(slot);
    switch (slot.type) {
        case RouletteRewardType::Gem: window->AwardGems(slot.amountValue, slot.quality, onComplete); break;
        case RouletteRewardType::Gold: window->AwardGold(slot.amountValue, slot.quality, onComplete); break;
        default:
            Log::Info("[RouletteController] reward type not found: {}", NameOf(slot.type));
            // Nothing to show: the spin ends here rather than leaving the window locked.
            EndSpin();
    }
}

void RouletteController::OnRewardCompleted(RouletteItem& slot) {
    UpdateHistoryView(historyOpen);
    switch (slot.type) {
        case RouletteRewardType::Gold: _rules.AwardGold(slot.amountValue, false, true, true); break;
        case RouletteRewardType::Gem: _rules.AwardGems(slot.amountValue, false, true, true); break;
        default: break;
    }
    EndSpin();
}

void RouletteController::EndSpin() {
    if (mutePrimaryFeatureSound) mutePrimaryFeatureSound(true);
    spinStatus = TransitionStatus::Idle;
    EnableTabToClose(true);
    UpdateHistoryView(historyOpen);
}

void RouletteController::EnableTabToClose(bool enable) {
    if (closeButton) closeButton->SetInteractable(enable);
    if (tabToClose) tabToClose->SetActive(enable);
}

void RouletteController::UpdateHistoryView(bool isOn) {
    if (!isOn || spinStatus == TransitionStatus::InProgress) return;
    const RouletteSettings& settings = _rules.gameConfiguration.rouletteSettings;
    std::vector<const HistoryEntity*> shown;
    for (const HistoryEntity& entry : _rules.gameState.rouletteState.history) {
        if (std::cmp_greater_equal(shown.size(), settings.historyMaxLimit)) break;
        // An entry whose reward left the configuration stays saved, but has no row.
        if (std::ranges::any_of(settings.rewards, [&entry](const RouletteReward& r) { return r.id == entry.id; }))
            shown.push_back(&entry);
    }
    noRecordsTitle->SetActive(shown.empty());
    while (_historyItemComponents.size() < shown.size())
        _historyItemComponents.emplace_back(historyItemContainer->Spawn(historyItemTemplate));
    for (std::size_t index = 0; index < _historyItemComponents.size(); ++index) {
        Object& row = *_historyItemComponents[index];
        row.SetActive(index < shown.size());
        if (index >= shown.size()) continue;
        const auto reward = std::ranges::find(settings.rewards, shown[index]->id, &RouletteReward::id);
        row.Find("icon")->Require<Image>().SetPicture(GetRouletteRewardDefinition(reward->type).icon);
        row.Find("amount")->Require<Label>().SetPlainText("+" + Utils::Normalize(shown[index]->amount));
    }
}

}  // namespace quellmor
