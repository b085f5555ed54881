/*
 * Runs the window that spends keys or earned free tries on knowledge items. Choosing a tab builds
 * an option whose functions reach that kind's saved draw total and prize list; the views and both
 * sorts of draw work through it, and a draw without a chosen tab does nothing. Each draw raises
 * the total first and then picks the prize, after which AwardItems grants, saves, shows and
 * reports the results. Separately, a routine started on game load adds up the time online, from
 * which the free tries are worked out.
 */
#include "progression/knowledge/search/KnowledgeSearchController.h"

#include "core/events/GameEventsHandler.h"
#include "core/rules/OfflineGameService.h"
#include "core/time/TimeText.h"
#include "core/util/Rounding.h"
#include "platform/base/Numbers.h"
#include "platform/engine/Engine.h"
#include "presentation/tween/Shortcuts.h"

namespace quellmor {
namespace {

constexpr std::string_view InsufficientFundsError = "Errors.Balance.InsufficientFunds";
constexpr std::string_view NotEnoughTriesError = "Errors.NotEnoughTries";
constexpr std::string_view FreeTryTimeFormat = "HH:mm:ss";

using TriesCount = int KnowledgeSearchState::*;
using Prizes = std::vector<KnowledgeWeightValue> KnowledgeSearchConfiguration::*;

/// By key kind.
constexpr std::array<TriesCount, 3> TriesCounts{&KnowledgeSearchState::totalBronzeTriesCount,
                                                &KnowledgeSearchState::totalSilverTriesCount,
                                                &KnowledgeSearchState::totalGoldTriesCount};
// The order must match TriesCounts and the index each tab handler passes, since one index picks
// from both.
constexpr std::array<Prizes, 3> PrizeLists{&KnowledgeSearchConfiguration::bronzeGrantItems,
                                           &KnowledgeSearchConfiguration::silverGrantItems,
                                           &KnowledgeSearchConfiguration::goldGrantItems};

}  // namespace

void KnowledgeSearchController::OnCreate() {
    GameEventsHandler::Instance(*this).OnGameLoaded(*this, &KnowledgeSearchController::StartOnlineTimer);
}

// The free-try figures are renewed first because UpdateView prints them, and the timer leaves them
// alone while the canvas is disabled.
void KnowledgeSearchController::Open() {
    CalculateFreeTries();
    if (_selectedOptionSettings) UpdateView();
    PopupController::Open();
}

void KnowledgeSearchController::SelectOption(bool isOn, std::string_view itemId, int itemIndex) {
    // Skips a tab being switched off and a repeated choice of the same key, so the option is
    // rebuilt only when the key changes.
    if (!isOn || (_selectedOptionSettings && _selectedOptionSettings->itemId == itemId)) return;
    _selectedOptionSettings = MakeOption(itemId, itemIndex);
    UpdateView();
}

// The functions hold references into the game state and configuration, so the option must not
// outlive the rules. An index outside 0 to 2 throws from at().
SelectedOptionSettings KnowledgeSearchController::MakeOption(std::string_view itemId, int itemIndex) const {
    KnowledgeSearchState& search = _rules.gameState.knowledgeSearchState;
    const KnowledgeSearchConfiguration& configuration = _rules.gameConfiguration.knowledgeSearchConfiguration;
    const TriesCount tries = TriesCounts.at(static_cast<std::size_t>(itemIndex));
    const Prizes prizes = PrizeLists.at(static_cast<std::size_t>(itemIndex));
    return {.itemId = std::string(itemId),
            .itemIndex = itemIndex,
            .totalKeyTriesCountSupplier = [&search, tries] { return search.*tries; },
            .weightsSupplier = [&configuration, prizes]() -> const std::vector<KnowledgeWeightValue>& {
                return configuration.*prizes;
            },
            .totalKeyTriesCountConsumer =
                [&search, tries](int count) { search.*tries = SaturatingAdd(search.*tries, count); }};
}

void KnowledgeSearchController::UpdateView() {
    SelectedOptionSettings& option = *_selectedOptionSettings;
    // Takes the count from the bag again, replacing the one that PlaySpending lowers by hand.
    option.keysAmount = _rules.gameState.playerInventoryCollection.GetItemsCount(option.itemId);
    const std::string& picture = keyIcons.at(static_cast<std::size_t>(option.itemIndex));
    keyIcon->SetPicture(picture);
    for (const Handle<Image>& icon : priceIcons) icon->SetPicture(picture);
    keysAmountView->SetText(FormatText("{0}", {option.keysAmount}));
    UpdateGuaranteeView();
    UpdatePrizeRows();

    const bool hasFreeTries = option.itemId == BronzeKeyItemId;
    buttons.at(0)->SetActive(hasFreeTries);
    if (hasFreeTries) UpdateFreeTryViews();
}

void KnowledgeSearchController::UpdateGuaranteeView() const {
    const int guaranteeTries = _rules.gameConfiguration.knowledgeSearchConfiguration.guaranteeRewardTriesCount;
    guaranteeRewardView->SetArgs({KnowledgeSearch::TriesTillGuaranteed(
        _selectedOptionSettings->totalKeyTriesCountSupplier(), guaranteeTries)});
}

void KnowledgeSearchController::UpdatePrizeRows() const {
    const std::vector<KnowledgeWeightValue>& prizes = _selectedOptionSettings->weightsSupplier();
    // The chances are shares of the whole list's weight, including prizes that have no cell to
    // show them. Weights of 1 and 3 give 25 and 75 percent before rounding.
    float sum = 0;
    for (const KnowledgeWeightValue& entry : prizes) sum += static_cast<float>(entry.weight);

    for (std::size_t i = 0; i < prizes.size() && i < weightComponents.size(); ++i) {
        const auto& [weight, prize] = prizes[i];
        const auto& icons = prize.itemTag == ItemTag::KnowledgeExperience ? experienceItemIcons : scrollItemIcons;
        weightComponents[i]->UpdateView(
            icons.at(static_cast<std::size_t>(prize.quality)), Utils::Round(static_cast<float>(weight) * 100 / sum),
            _rules.gameConfiguration.FindInventoryItemConfiguration(prize.quality), prize.count);
    }
}

void KnowledgeSearchController::CalculateFreeTries() {
    _freeTryCalculationInfo = KnowledgeSearch::CalculateFreeTries(
        _rules.gameState.knowledgeSearchState,
        _rules.gameConfiguration.knowledgeSearchConfiguration.freeTriesOnlineTimeIntervalMillis,
        Utils::RealtimeTillMidnight(GetEngine().services.clock));
}

void KnowledgeSearchController::UpdateFreeTryViews() const {
    const FreeTryCalculationInfo& info = _freeTryCalculationInfo;
    nextFreeClaimView->SetArgs({Utils::FormatTime(info.timeTillNextTry, FreeTryTimeFormat)});
    todayFreeClaimLimitView->SetText(FormatText("{0}/{1}", {info.availableFreeTries, info.maxFreeTriesCount}));
}

void KnowledgeSearchController::TryKeys(int count) {
    if (!_selectedOptionSettings) return;
    const SelectedOptionSettings& option = *_selectedOptionSettings;
    // All or nothing: with 9 keys, ten draws are refused before a single key is taken.
    if (_rules.gameState.playerInventoryCollection.GetItemsCount(option.itemId) < count) {
        return _rules.PublishError(_rules.localization.GetLocalized(InsufficientFundsError));
    }

    PlaySpending(count);
    _rules.RemoveItems(option.itemId, count, false);
    Items items;
    for (int i = 0; i < count; ++i) {
        // The total rises before each draw because DrawPrize judges the new number. With a
        // guarantee every 10 and a total of 7, ten draws run through 8 to 17, and the third is the
        // guaranteed one.
        option.totalKeyTriesCountConsumer(1);
        items.push_back(DrawOne());
    }
    UpdateGuaranteeView();
    AwardItems(items, false);
}

void KnowledgeSearchController::PlaySpending(int count) {
    SelectedOptionSettings& option = *_selectedOptionSettings;
    option.keysAmount -= count;
    useKeysBalanceEffects.at(static_cast<std::size_t>(option.itemIndex)).Show(FormatText("{0}", {-count}));
    // The count is read when the callback runs, not when it is made, so a change of tab or another
    // spending in the meantime shows the current figure.
    Utils::PlayUpdateTextAnimation(*gameAnimator, *keysAmountView, [this] {
        keysAmountView->SetText(FormatText("{0}", {_selectedOptionSettings->keysAmount}));
    });
}

void KnowledgeSearchController::FreeTry() {
    if (!_selectedOptionSettings) return;
    // Worked out anew, since the stored figures may date from the last tick or the opening of the
    // window.
    CalculateFreeTries();
    if (_freeTryCalculationInfo.availableFreeTries <= 0) {
        return _rules.PublishError(_rules.localization.GetLocalized(NotEnoughTriesError));
    }

    KnowledgeSearchState& search = _rules.gameState.knowledgeSearchState;
    search.todayFreeTriesCount = SaturatingAdd(search.todayFreeTriesCount, 1);
    // A free draw moves the same total as a paid one, so it also brings the guaranteed draw
    // closer. It goes to the chosen kind, and UpdateView shows the free button for bronze keys
    // only.
    _selectedOptionSettings->totalKeyTriesCountConsumer(1);
    // The used try is saved before the prize is made; AwardItems saves again once the prize is
    // granted.
    _rules.SaveGameState();
    CalculateFreeTries();
    UpdateFreeTryViews();
    UpdateGuaranteeView();
    AwardItems({DrawOne()}, true);
}

ItemPtr KnowledgeSearchController::DrawOne() {
    const SelectedOptionSettings& option = *_selectedOptionSettings;
    return KnowledgeSearch::DrawPrize(_rules.gameConfiguration, option.weightsSupplier(),
                                      option.totalKeyTriesCountSupplier(), GetRandom());
}

void KnowledgeSearchController::AwardItems(const Items& items, bool isFreeTry) {
    for (const ItemPtr& item : items) _rules.AwardItem(*item, true);
    _rules.SaveGameState();
    // The items are already granted and saved here, so the window only presents them and may be
    // absent.
    if (RewardsWindow* window = rewardsController.Get()) window->AwardItems(items, {});

    Json::Array ids;
    for (const ItemPtr& item : items) ids.emplace_back(item->id);
    _rules.PlayFabPlayerEvent(PlayFabPlayerEventType::KnowledgeSearch,
                              {{"items", std::move(ids)}, {"isFreeTry", isFreeTry}});
}

// The draw totals are left alone, so progress towards the guaranteed draw carries over to the next
// day. Restarting the timer takes a new starting time, which keeps the seconds before the reset
// out of the new day.
void KnowledgeSearchController::OnGameReset() {
    KnowledgeSearchState& search = _rules.gameState.knowledgeSearchState;
    search.todayFreeTriesCount = 0;
    search.totalOnlineTimeMillis = 0;
    StartOnlineTimer();
}

void KnowledgeSearchController::StartOnlineTimer() {
    // Both game load and the reset come here; stopping the former routine keeps two loops from
    // adding the same seconds.
    StopRoutine(_onlineTimer);
    _onlineTimer = StartRoutine(CountOnlineTime());
}

// The time between two ticks is added whole, so a pause in the background counts at the next tick. A clock that
// went back adds nothing.
Routine KnowledgeSearchController::CountOnlineTime() {
    std::int64_t remembered = Now();
    while (true) {
        co_await RealSeconds(1);
        const std::int64_t now = Now();
        std::int64_t& online = _rules.gameState.knowledgeSearchState.totalOnlineTimeMillis;
        online = SaturatingAdd(online, std::max<std::int64_t>(now - remembered, 0));
        // Follows the clock even when it went back: readings of 5000, 4000 and 5000 add 0 and then
        // 1000.
        remembered = now;
        _rules.SaveGameState();
        if (canvas->Enabled()) {
            CalculateFreeTries();
            UpdateFreeTryViews();
        }
    }
}

}  // namespace quellmor
