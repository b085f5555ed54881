/*
 * Runs the roulette window: it lays out the wheel, charges for a spin, picks the prize and shows
 * it. A spin goes from Spin through the wheel's callback to OnSpinCompleted, then through the
 * rewards popup to OnRewardCompleted and EndSpin. Throughout that path spinStatus stays
 * InProgress, which blocks a second spin, closing and a redraw of the history, so each way out of
 * it has to reach EndSpin. The win is written to the saved history before the wheel turns, while
 * the history panel catches up only after the prize has been shown.
 */
#include "economy/roulette/RouletteController.h"

#include <algorithm>

#include "core/rules/OfflineGameService.h"
#include "core/text/NumberText.h"
#include "core/time/TimeText.h"
#include "core/util/RandomChoice.h"
#include "platform/base/Log.h"
#include "platform/crashes/CrashReporter.h"
#include "platform/engine/Object.h"

namespace quellmor {
namespace {

constexpr std::string_view CountdownPattern = "HH:mm:ss";

}  // namespace

bool RouletteController::IsFreeSpin() const {
    // The moment itself counts as free, which agrees with UpdateFreeSpinView, where a time left of
    // 0 means free.
    return _rules.gameState.rouletteState.nextFreeSpinTimeMillis <= Now();
}

// The map is filled from rewardDefinitions at the first request, so that list must be complete by
// then, and later edits to it are not picked up. Where a type is listed twice the first definition
// stays, and a type that is not listed makes at() throw.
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
    // The list above is a copy, so shuffling leaves the configured order alone. With more rewards
    // than slots, the shuffle also decides which of them get a place this time.
    Utils::Shuffle(rewards, GetRandom());
    const std::int64_t stage = _rules.gameState.stage;
    // A wheel with fewer rewards than slots leaves the rest empty.
    for (std::size_t index = 0; index < items.size(); ++index)
        items[index]->Owner().SetActive(index < rewards.size());
    for (std::size_t index = 0; index < items.size() && index < rewards.size(); ++index) {
        const RouletteReward& reward = rewards[index];
        RouletteItem& slot = *items[index];
        slot.id = reward.id;
        // A reward of 50 marked as a stage multiplier is worth 200 at stage 4. The value is fixed
        // at opening, and the label, the grant and the history all use this one number, so they
        // agree even if the stage rises while the window is open.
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
    UpdateHistoryView(HistoryOpen());
    UpdateFreeSpinView();
    spinStatus = TransitionStatus::Idle;
    EnableTabToClose(true);
    PopupController::Open();
}

void RouletteController::Close() {
    // The prize is on its way to the rewards popup; the window goes once that is closed.
    if (spinStatus == TransitionStatus::InProgress) return;
    // -1 means that no countdown is on show. Resetting it makes the next opening start without a
    // remembered second.
    _shownSecondsLeft = -1;
    PopupController::Close();
}

void RouletteController::OnUpdate(float) {
    // A free spin already shown as free needs no work. If the countdown still shows a second when
    // the time runs out, the update goes on, so that the view makes its one change to free.
    if (!IsOpen() || (IsFreeSpin() && _shownSecondsLeft < 0)) return;
    const std::int64_t left =
        std::max<std::int64_t>(_rules.gameState.rouletteState.nextFreeSpinTimeMillis - Now(), 0);
    // The labels are touched only when the rounded second changes, not on each frame. The rounding
    // has to match the one in UpdateFreeSpinView, or the two would differ and force a redraw every
    // time.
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
    // The lock is set before anything is charged, so a call to Spin or Close made from within the
    // payment or the events below returns at once.
    spinStatus = TransitionStatus::InProgress;
    RouletteState& state = _rules.gameState.rouletteState;
    // Kept in a variable because the free branch moves the next free time forward, after which
    // IsFreeSpin would no longer describe this spin. The player event below still needs the
    // answer.
    const bool free = IsFreeSpin();
    if (!free) {
        if (!_rules.TryConsumeGems(_rules.gameConfiguration.rouletteSettings.spinGemPrice, true)) {
            // Nothing has been counted or changed at this point, so a refused payment only has to
            // release the lock.
            spinStatus = TransitionStatus::Idle;
            return;
        }
        ++state.totalGemSpinsCount;
    } else {
        ++state.totalFreeSpinsCount;
        state.nextFreeSpinTimeMillis =
            Now() + _rules.gameConfiguration.rouletteSettings.freeSpinResetIntervalMillis;
        // The view must switch to the countdown now, since the next free time has just changed;
        // the listeners of the event are told after that.
        UpdateFreeSpinView();
        onFreeSpinTaken.Raise();
    }
    if (mutePrimaryFeatureSound) mutePrimaryFeatureSound(false);
    EnableTabToClose(false);

    std::vector<Handle<RouletteItem>> slots = items;
    RouletteItem& slot = *Utils::GetRandomValue(slots, GetRandom());
    switch (slot.type) {
        // These grants are paired with those in OnRewardCompleted, which pass the same amount with
        // the first two flags swapped. A change to one set needs the other checked as well.
        case RouletteRewardType::Gold: _rules.AwardGold(slot.amountValue, true, false, true); break;
        case RouletteRewardType::Gem:
            onGemsWon.Raise(slot.amountValue);
            _rules.AwardGems(slot.amountValue, true, false, true);
            break;
        default: ReportUnknownType(slot.type);
    }
    // AddHistory also saves the game, so the spin counter, the next free time and the new entry
    // are stored before the wheel starts to turn.
    AddHistory(slot);
    _rules.PlayFabPlayerEvent(PlayFabPlayerEventType::RouletteSpin,
                              Json::Object{{"itemId", slot.id}, {"isFreeSpin", free}});

    // The result is already decided; the wheel is only told which slot to stop at, and must know
    // it before Spin is called.
    spinWheelComponent->childStopPosition = slot.Owner();
    // The callback comes later and the slot may be destroyed by then. The handle shows this, and
    // the spin is ended anyway so that the window does not stay locked.
    Handle<RouletteItem> won = slot;
    spinWheelComponent->Spin([this, won] {
        if (won)
            OnSpinCompleted(*won);
        else
            EndSpin();
    });
}

// Puts the win first and keeps the newest entries up to the limit: with a limit of 3 and three
// saved entries, the win and the first two remain. A limit of 0 or less becomes 0, and the final
// resize then drops even the win.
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

void RouletteController::ReportUnknownType(RouletteRewardType type) const {
    const std::string message = "[RouletteController] reward type not found: " + std::string(NameOf(type));
    if (crashReporter)
        crashReporter->ReportInformation(message);
    else
        Log::Info("{}", message);
}

// Hands the prize to the rewards popup and leaves the spin in progress until that showing is
// closed. If other awards are ahead in the popup's queue, this window stays locked until its own
// has had its turn. With no rewards window the completion follows directly.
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
            ReportUnknownType(slot.type);
            // Nothing to show: the spin ends here rather than leaving the window locked.
            EndSpin();
    }
}

void RouletteController::OnRewardCompleted(RouletteItem& slot) {
    // The win is animated into the list only if the panel is open with up-to-date rows. If it was
    // opened during the spin, EndSpin redraws it as a whole and the saved history already holds
    // the win, so animating it too would show it twice.
    if (HistoryOpen() && _historyDrawn)
        PlayHistoryItem(GetRouletteRewardDefinition(slot.type).icon, slot.amountValue);
    switch (slot.type) {
        case RouletteRewardType::Gold: _rules.AwardGold(slot.amountValue, false, true, true); break;
        case RouletteRewardType::Gem: _rules.AwardGems(slot.amountValue, false, true, true); break;
        default: break;
    }
    EndSpin();
}

void RouletteController::EndSpin() {
    if (mutePrimaryFeatureSound) mutePrimaryFeatureSound(true);
    // The status has to be Idle before the history is redrawn below, because UpdateHistoryView
    // puts off its work while a spin is in progress.
    spinStatus = TransitionStatus::Idle;
    EnableTabToClose(true);
    // The panel was opened while the wheel turned, when the rows could not be redrawn.
    if (!_historyDrawn) UpdateHistoryView(HistoryOpen());
}

void RouletteController::EnableTabToClose(bool enable) {
    // Both controls are optional, and either may be absent.
    if (closeButton) closeButton->SetInteractable(enable);
    if (tabToClose) tabToClose->SetActive(enable);
}

// Redraws the whole list from the saved history, reusing rows where it can. During a spin it only
// notes that the drawing is due: the saved history already contains the win, and showing it would
// give away the prize while the wheel still turns.
void RouletteController::UpdateHistoryView(bool isOn) {
    if (!isOn) return;
    if (spinStatus == TransitionStatus::InProgress) {
        _historyDrawn = false;
        return;
    }
    _historyDrawn = true;
    const RouletteSettings& settings = _rules.gameConfiguration.rouletteSettings;
    const std::vector<HistoryEntity>& history = _rules.gameState.rouletteState.history;
    // Rows destroyed elsewhere leave empty handles, and the sort below reads through each handle,
    // so these must go first.
    std::erase_if(_historyItemComponents, [](const Handle<RouletteHistoryItem>& row) { return !row; });
    FitHistoryItemComponentSize(history.size());
    // Sorting by place in the container makes the first reused row the top one, so the newest
    // entry is written there.
    std::ranges::sort(_historyItemComponents, {},
                      [](const Handle<RouletteHistoryItem>& row) { return row->Owner().SiblingIndex(); });
    std::size_t rows = 0;
    // cmp_less compares the signed limit by its real value: a limit of -1 gives no rows, where a
    // plain comparison would turn it into a huge number. The limit counts saved entries, not rows,
    // so an entry without a row still uses up a place.
    for (std::size_t index = 0; std::cmp_less(index, settings.historyMaxLimit) && index < history.size(); ++index) {
        const HistoryEntity& entry = history[index];
        // An entry whose reward left the configuration stays saved, but has no row.
        const auto reward = std::ranges::find(settings.rewards, entry.id, &RouletteReward::id);
        if (reward == settings.rewards.end()) continue;
        RouletteHistoryItem* view =
            rows < _historyItemComponents.size() ? _historyItemComponents[rows].Get() : nullptr;
        CreateHistoryRecord(GetRouletteRewardDefinition(reward->type).icon, entry.amount, view, true);
        ++rows;
    }
    // Skipped entries can leave more rows than were filled, and the surplus is destroyed here.
    FitHistoryItemComponentSize(rows);
    noRecordsTitle->SetActive(rows == 0);
}

// Adds the latest win to a list that is already drawn and lets the animator do the moving. The
// saved history must hold the win by now, as DrawnHistoryCount reads it to tell how many rows may
// stay.
void RouletteController::PlayHistoryItem(const std::string& icon, std::int64_t amount) {
    if (_rules.gameConfiguration.rouletteSettings.historyMaxLimit <= 0) return;
    std::erase_if(_historyItemComponents, [](const Handle<RouletteHistoryItem>& row) { return !row; });
    RouletteHistoryItem& row = CreateHistoryRecord(icon, amount, nullptr, false);
    // CreateHistoryRecord appends, so the new row is moved to the front: A, B, C, N becomes N, A,
    // B, C. The handles then match the order on screen, and the last one is the oldest.
    std::rotate(_historyItemComponents.begin(), _historyItemComponents.end() - 1, _historyItemComponents.end());
    Object& added = row.Owner();
    added.SetSiblingIndex(0);
    // The oldest row once the list was full, and the row of a reward no longer offered that the win pushed out.
    std::vector<int> removed;
    while (_historyItemComponents.size() > DrawnHistoryCount()) {
        // The index is taken after the new row went to the top, so it already counts that row. The
        // handle is dropped here, but the object lives on until the animator's callback destroys
        // it.
        removed.push_back(static_cast<int>(_historyItemComponents.back()->Owner().SiblingIndex()));
        _historyItemComponents.pop_back();
    }
    noRecordsTitle->SetActive(false);
    // The win comes in at the top, and a list at the top is not scrolled by the animator, which would go down.
    if (historyScroll) historyScroll->ScrollTo(0);
    historyItemAnimator->ScheduleRemoveItem(
        removed, [](Object& left) { left.Destroy(); }, {added}, [](Object& coming) { coming.SetActive(true); });
}

// Counts the entries that UpdateHistoryView would give a row. Both loops must keep the same limit
// and the same test, or PlayHistoryItem would remove too many or too few rows.
std::size_t RouletteController::DrawnHistoryCount() const {
    const RouletteSettings& settings = _rules.gameConfiguration.rouletteSettings;
    const std::vector<HistoryEntity>& history = _rules.gameState.rouletteState.history;
    std::size_t count = 0;
    for (std::size_t index = 0; std::cmp_less(index, settings.historyMaxLimit) && index < history.size(); ++index)
        if (std::ranges::find(settings.rewards, history[index].id, &RouletteReward::id) != settings.rewards.end())
            ++count;
    return count;
}

// Fills the given row, or spawns one when there is none. The active flag applies to a spawned row
// only: PlayHistoryItem passes false so that its row stays hidden until the animator brings it in.
RouletteHistoryItem& RouletteController::CreateHistoryRecord(const std::string& icon, std::int64_t amount,
                                                             RouletteHistoryItem* view, bool active) {
    if (!view) {
        Object& object = historyItemContainer->Spawn(historyItemTemplate);
        object.SetActive(active);
        view = &object.Require<RouletteHistoryItem>();
        _historyItemComponents.emplace_back(*view);
    }
    view->icon->SetPicture(icon);
    view->winAmount->SetPlainText("+" + Utils::Normalize(amount));
    return *view;
}

// Only shrinks the list, from the end; a list shorter than the count is left as it is. A row that
// is already gone just loses its handle.
void RouletteController::FitHistoryItemComponentSize(std::size_t count) {
    while (_historyItemComponents.size() > count) {
        if (_historyItemComponents.back()) _historyItemComponents.back()->Owner().Destroy();
        _historyItemComponents.pop_back();
    }
}

}  // namespace quellmor
