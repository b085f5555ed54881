/*
 * Shows the hero's trainable stats and sells their levels for gold. UpdateStats reads the stats
 * and the saved levels once, works out each row through UpdateStat and passes the same values to
 * the list above. Upgrade takes the gold, raises the level and saves, and only then refreshes the
 * one row, the list and the power. Prices and gains come from configs that GetStatUpgradeConfig
 * caches on first use.
 */
#include "progression/hero/HeroController.h"

#include "core/text/NumberText.h"
#include "core/util/Collections.h"
#include "platform/base/Numbers.h"
#include "progression/hero/CharacterPower.h"
#include "progression/views/StatList.h"

namespace quellmor {
namespace {

/// The level and the next level's gain stand out in orange.
constexpr const char* LabelPattern = "<color {}>{}</color> <color #FF9E00>{}</color>";
constexpr const char* ValuePattern = "{0} <color #FF9E00><size=24>(+{1})</size></color>";

/// A stat as a player reads it: at most two decimals, and none that are zero.
std::string StatFigure(float value) {
    // Only zeros after the point are removed, since the loop stops there: 100.00 becomes 100, 2.50
    // becomes 2.5 and 0.00 becomes 0.
    std::string text = fmt::format("{:.2f}", value);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

void HeroStatItemComponent::UpdateView(const HeroStatData& data) {
    const std::string name = localization.GetLocalized(definition.localizedKey);
    const std::string level = localization.GetLocalized(levelLocalizedKey, {data.level});
    // A run-time pattern is not checked by the compiler: with more places than the three
    // arguments, fmt would throw here.
    label->SetText(fmt::format(fmt::runtime(LabelPattern), definition.color.WithAlpha(1).Text(), name, level));
    upgradePrice->SetText(Utils::Normalize(data.price));
    statValue->SetText(FormatText(ValuePattern, {StatFigure(data.value), StatFigure(data.deltaValue)}));
}

void HeroController::Open() {
    // Filled before the event, so that listeners of onOpen find the rows up to date.
    UpdateStats();
    onOpen.Raise();
    PopupController::Open();
}

std::map<StatType, HeroStatState> HeroController::StatStates() const {
    return Utils::AsMap(Rules().gameState.heroStatStates, &HeroStatState::type);
}

void HeroController::UpdateStats() {
    const OfflineGameService::StatMap current = Rules().GetPlayerHeroStats();
    const std::map<StatType, HeroStatState> states = StatStates();
    ItemStats shown;
    for (const Handle<HeroStatItemComponent>& row : stats) {
        UpdateStat(*row, states, current);
        shown.push_back({row->definition.type, row->Data().value});
    }
    statList->SetStats(shown);
    if (power) power->UpdateView();
}

void HeroController::UpdateStat(HeroStatItemComponent& row, const std::map<StatType, HeroStatState>& states,
                                const OfflineGameService::StatMap& current) {
    const StatType type = row.definition.type;
    const StatUpgradeConfig& config = GetStatUpgradeConfig(type);
    const auto saved = states.find(type);
    // A stat without a saved state is shown at its default level; Upgrade adds the state with the
    // first level bought.
    const HeroStatState state = saved == states.end() ? HeroStatState::Default(type) : saved->second;
    // The price grows with the level: at 50 per level, a stat at level 3 asks 150 for the next
    // one.
    row.SetData({.type = type,
                 .value = OfflineGameService::GetStatValue(type, current),
                 .deltaValue = config.valuePerLevel,
                 .level = state.level,
                 .price = SaturatingMultiply(state.level, config.pricePerLevel)});
}

bool HeroController::Upgrade(HeroStatItemComponent& row) {
    OfflineGameService& rules = Rules();
    // The price charged is the one the row holds, so the row must have been filled by UpdateStat
    // before.
    if (!rules.TryConsumeGold(row.Data().price, true)) return false;

    const StatType type = row.definition.type;
    std::vector<HeroStatState>& saved = rules.gameState.heroStatStates;
    HeroStatState* state = Utils::Find(saved, type, &HeroStatState::type);
    if (!state) state = &saved.emplace_back(HeroStatState::Default(type));
    ++state->level;
    rules.SaveGameState();

    if (upgradeStatEffect) row.icon->Owner().Parent()->Spawn(upgradeStatEffect);
    // The states are read again because StatStates returns a copy, and one taken earlier would
    // lack the new level.
    UpdateStat(row, StatStates(), rules.GetPlayerHeroStats());
    const ItemStat grown{type, row.Data().value};
    statList->UpdateStat(grown);
    if (power) power->UpdateView();
    onStatUpgraded.Raise(grown);
    return true;
}

const StatUpgradeConfig& HeroController::GetStatUpgradeConfig(StatType type) {
    if (!_upgradeConfigs.contains(type)) {
        // The first miss caches the whole list. If a type is listed twice the first config stays,
        // as emplace does not replace.
        for (const StatUpgradeConfig& config : Rules().gameConfiguration.statsUpgradeConfigs)
            _upgradeConfigs.emplace(config.statType, config);
    }
    const auto found = _upgradeConfigs.find(type);
    if (found == _upgradeConfigs.end())
        throw std::invalid_argument(fmt::format("The stat {} has no upgrade", NameOf(type)));
    // Adding to a std::map does not move its entries, so the reference stays valid.
    return found->second;
}

void HeroController::OnLevelUpped() {
    // A closed window is skipped, as Open works everything out again.
    if (IsOpen()) UpdateStats();
}

}  // namespace quellmor
