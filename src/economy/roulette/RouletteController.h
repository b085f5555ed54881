#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/util/Binding.h"
#include "economy/roulette/RouletteHistoryItem.h"
#include "economy/roulette/RouletteItem.h"
#include "economy/roulette/SpinWheelComponent.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/controls/ScrollView.h"
#include "presentation/motion/CollapseComponent.h"
#include "presentation/motion/ScrollRectListItemAnimator.h"
#include "presentation/popup/PopupController.h"
#include "presentation/rewards/RewardsWindow.h"
#include "presentation/text/LocalizedText.h"

namespace quellmor {

class CrashReporter;
class OfflineGameService;

/// The wheel of gold and gems: one spin free every interval, the others for gems. The prize is drawn, paid and
/// saved before the wheel turns; the wheel then stops on it and the rewards popup shows it. From the spin button
/// to the end of that showing the window cannot be closed and a second spin is ignored.
class RouletteController final : public PopupController {
public:
    explicit RouletteController(OfflineGameService& rules) : _rules(rules) {}

    Binding<RewardsWindow> rewardsController;
    /// Hears of a prize of a kind that the wheel cannot pay; without one it goes to the log.
    CrashReporter* crashReporter = nullptr;
    /// Lowers the other sounds while the wheel turns (false) and gives them back (true).
    std::function<void(bool)> mutePrimaryFeatureSound;

    Handle<SpinWheelComponent> spinWheelComponent;
    std::vector<Handle<RouletteItem>> items;
    std::vector<RouletteRewardDefinition> rewardDefinitions;
    /// History rows, newest first, made from the template under the container, which scrolls in the view.
    Handle<Object> historyItemContainer;
    Handle<ScrollView> historyScroll;
    ObjectTemplate historyItemTemplate;
    /// Slides the rows that a win pushes off the end out, and the win's row in.
    Handle<ScrollRectListItemAnimator> historyItemAnimator;
    /// The folding panel of the last wins; the rows are kept up to date only while it is open.
    Handle<CollapseComponent> historyCollapse;
    Handle<Object> noRecordsTitle;
    /// Its argument is the time until the next free spin.
    Handle<LocalizedText> nextFreeSpinTimeView;
    Handle<Object> freeText;
    Handle<LocalizedText> freeSpinCountView;
    Handle<Object> gemPrice;
    Handle<Label> gemPriceView;
    Handle<Button> closeButton;
    Handle<Object> tabToClose;

    TransitionStatus spinStatus = TransitionStatus::Idle;
    Event<std::int64_t> onGemsWon;
    /// After each free spin, once the time of the next one is set.
    Event<> onFreeSpinTaken;

    void Spin();
    void UpdateFreeSpinView();
    /// Redraws the rows from the saved history, unless the panel is folded or a spin is under way.
    void UpdateHistoryView(bool isOn);
    const RouletteRewardDefinition& GetRouletteRewardDefinition(RouletteRewardType type);
    bool IsFreeSpin() const;

    void Open() override;
    void Close() override;
    void OnUpdate(float deltaTime) override;

private:
    void OnSpinCompleted(RouletteItem& slot);
    void OnRewardCompleted(RouletteItem& slot);
    void AddHistory(const RouletteItem& slot);
    void ReportUnknownType(RouletteRewardType type) const;
    /// Puts the latest win on top, and lets go of the rows that the history no longer draws.
    void PlayHistoryItem(const std::string& icon, std::int64_t amount);
    /// How many of the saved wins get a row.
    std::size_t DrawnHistoryCount() const;
    /// Writes into the row given, or makes a new one at the end of the list.
    RouletteHistoryItem& CreateHistoryRecord(const std::string& icon, std::int64_t amount,
                                             RouletteHistoryItem* view, bool active);
    /// Destroys rows from the end until no more than count are left.
    void FitHistoryItemComponentSize(std::size_t count);
    bool HistoryOpen() const { return historyCollapse && historyCollapse->isOn; }
    void EnableTabToClose(bool enable);
    void EndSpin();

    OfflineGameService& _rules;
    std::map<RouletteRewardType, RouletteRewardDefinition> _rewardDefinitionsMap;
    std::vector<Handle<RouletteHistoryItem>> _historyItemComponents;
    /// False once a redraw was skipped because the wheel was turning; the end of the spin then makes it.
    bool _historyDrawn = false;
    /// The free-spin view was last drawn for this many whole seconds left.
    std::int64_t _shownSecondsLeft = -1;
};

}  // namespace quellmor
