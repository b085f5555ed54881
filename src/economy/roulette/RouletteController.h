#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "core/util/Binding.h"
#include "economy/roulette/RouletteItem.h"
#include "economy/roulette/SpinWheelComponent.h"
#include "platform/ui/controls/Control.h"
#include "presentation/popup/PopupController.h"
#include "presentation/rewards/RewardsWindow.h"
#include "presentation/text/LocalizedText.h"

namespace quellmor {

class OfflineGameService;

/// The wheel of gold and gems: one spin free every interval, the others for gems. The prize is drawn, paid and
/// saved before the wheel turns; the wheel then stops on it and the rewards popup shows it. From the spin button
/// to the end of that showing the window cannot be closed and a second spin is ignored.
class RouletteController final : public PopupController {
public:
    explicit RouletteController(OfflineGameService& rules) : _rules(rules) {}

    Binding<RewardsWindow> rewardsController;
    /// Lowers the other sounds while the wheel turns (false) and gives them back (true).
    std::function<void(bool)> mutePrimaryFeatureSound;

    Handle<SpinWheelComponent> spinWheelComponent;
    std::vector<Handle<RouletteItem>> items;
    std::vector<RouletteRewardDefinition> rewardDefinitions;
    /// History rows, newest first, made from the template under the container.
    Handle<Object> historyItemContainer;
    ObjectTemplate historyItemTemplate;
    Handle<Object> noRecordsTitle;
    bool historyOpen = true;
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
    void EnableTabToClose(bool enable);
    void EndSpin();

    OfflineGameService& _rules;
    std::map<RouletteRewardType, RouletteRewardDefinition> _rewardDefinitionsMap;
    std::vector<Handle<Object>> _historyItemComponents;
    /// The free-spin view was last drawn for this many whole seconds left.
    std::int64_t _shownSecondsLeft = -1;
};

}  // namespace quellmor
