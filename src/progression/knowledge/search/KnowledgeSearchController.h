#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/Binding.h"
#include "presentation/notifications/TextNotification.h"
#include "presentation/popup/PopupController.h"
#include "presentation/rewards/RewardsWindow.h"
#include "presentation/text/LocalizedText.h"
#include "presentation/tween/GameAnimator.h"
#include "progression/knowledge/search/KnowledgeDraws.h"
#include "progression/knowledge/search/WeightItemComponent.h"

namespace quellmor {

class OfflineGameService;

/// The key kind chosen in the window, with the ways to its draw total and its prizes.
struct SelectedOptionSettings {
    std::string itemId;
    /// 0 bronze, 1 silver, 2 gold.
    int itemIndex = 0;
    /// As shown, which runs ahead of the bag while a spending plays.
    int keysAmount = 0;
    std::function<int()> totalKeyTriesCountSupplier;
    std::function<const std::vector<KnowledgeWeightValue>&()> weightsSupplier;
    std::function<void(int)> totalKeyTriesCountConsumer;
};

/// The knowledge search window, which turns keys into knowledge items. Each kind of key has prizes of its own,
/// and every N-th draw of a kind gives the best scroll on its list. Time online earns free bronze draws, which
/// start again with the daily reset.
class KnowledgeSearchController final : public PopupController {
public:
    static constexpr std::string_view BronzeKeyItemId = "BronzeKey";
    static constexpr std::string_view SilverKeyItemId = "SilverKey";
    static constexpr std::string_view GoldKeyItemId = "GoldKey";
    static constexpr int TenTries = 10;

    explicit KnowledgeSearchController(OfflineGameService& rules) : _rules(rules) {}

    Binding<RewardsWindow> rewardsController;
    Handle<GameAnimator> gameAnimator;
    Handle<Image> keyIcon;
    /// By key kind, and so are the spending labels and the pictures on the draw buttons.
    std::array<std::string, 3> keyIcons;
    std::vector<Handle<Image>> priceIcons;
    Handle<Label> keysAmountView;
    /// Its argument is the number of draws until the guaranteed one.
    Handle<LocalizedText> guaranteeRewardView;
    std::array<TextNotificationTemplate, 3> useKeysBalanceEffects;
    std::vector<Handle<WeightItemComponent>> weightComponents;
    /// By quality number.
    std::vector<std::string> experienceItemIcons;
    std::vector<std::string> scrollItemIcons;
    /// The first is the free draw's, which only bronze keys have.
    std::vector<Handle<Object>> buttons;
    /// Its argument is the wait, as "HH:mm:ss".
    Handle<LocalizedText> nextFreeClaimView;
    Handle<Label> todayFreeClaimLimitView;

    void OnBronzeKeyTabOptionSelected(bool isOn) { SelectOption(isOn, BronzeKeyItemId, 0); }
    void OnSilverKeyTabOptionSelected(bool isOn) { SelectOption(isOn, SilverKeyItemId, 1); }
    void OnGoldKeyTabOptionSelected(bool isOn) { SelectOption(isOn, GoldKeyItemId, 2); }

    void TryOnce() { TryKeys(1); }
    void TryTenTimes() { TryKeys(TenTries); }
    void FreeTry();
    void OnGameReset();

    const std::optional<SelectedOptionSettings>& SelectedOption() const { return _selectedOptionSettings; }
    const FreeTryCalculationInfo& FreeTries() const { return _freeTryCalculationInfo; }

    void Open() override;
    void OnCreate() override;

private:
    void SelectOption(bool isOn, std::string_view itemId, int itemIndex);
    SelectedOptionSettings MakeOption(std::string_view itemId, int itemIndex) const;
    void UpdateView();
    void UpdateGuaranteeView() const;
    void UpdatePrizeRows() const;
    void CalculateFreeTries();
    void UpdateFreeTryViews() const;
    void TryKeys(int count);
    void PlaySpending(int count);
    ItemPtr DrawOne();
    void AwardItems(const Items& items, bool isFreeTry);
    void StartOnlineTimer();
    Routine CountOnlineTime();

    OfflineGameService& _rules;
    std::optional<SelectedOptionSettings> _selectedOptionSettings;
    FreeTryCalculationInfo _freeTryCalculationInfo;
    RoutineId _onlineTimer = RoutineId::None;
};

}  // namespace quellmor
