/*
 * Shows what the next level of the selected item costs and brings, and sells upgrades one level at
 * a time or as many as the gold allows. A selection leads to UpdateView, which redraws from the
 * item's upgrade rule. Upgrade and UpgradeMax check, take payment, raise the level and end in
 * AfterUpgrade, which saves and redraws. Meanwhile SwapNextLevelText sends the bought gains on a
 * short flight, whose arrival refreshes the item info and fades in the next gains.
 */
#include "progression/blacksmith/UpgradeItemController.h"

#include <fmt/format.h>

#include "core/text/NumberText.h"
#include "platform/base/Numbers.h"
#include "presentation/audio/AudioController.h"
#include "presentation/kit/Basics.h"
#include "presentation/tween/Shortcuts.h"
#include "progression/dragdrop/Movement.h"

namespace quellmor {
namespace {

// Shared by the flight and the fade of the flying text, so that both end together.
constexpr float GainsFlight = 0.35f;

// The first character of the colour's text is dropped because the format strings below write their
// own # before the digits.
std::string HexDigits(Color color) {
    return color.WithAlpha(1).Text().substr(1);
}

}  // namespace

void UpgradeItemController::OnEnable() {
    if (!itemSelection) return;
    itemSelection->Selectables.clear();
    itemSelection->UpdateSelectables();
    Refresh();
}

const ItemPtr& UpgradeItemController::SelectedItem() const {
    static const ItemPtr none;
    return itemSelection && itemSelection->selected ? itemSelection->selected->Item() : none;
}

void UpgradeItemController::OnInventoryItemSelected(InventoryItem* cell) {
    if (!cell || !cell->Item()) return ShowEmpty(true);
    itemInfo->UpdateItemInfo(cell);
    UpdateView(cell->Item());
}

void UpgradeItemController::Refresh() {
    if (itemSelection && itemSelection->selected) return OnInventoryItemSelected(itemSelection->selected.Get());
    ShowEmpty(true);
}

void UpgradeItemController::ShowEmpty(bool empty) const {
    if (emptyView) emptyView->SetActive(empty);
    if (itemView) itemView->SetActive(!empty);
}

void UpgradeItemController::UpdateView(const ItemPtr& item) {
    ShowEmpty(false);
    const ItemUpgradeConfig& rule = rules.gameConfiguration.GetItemUpgradeConfig(*item);
    // A maxLevel of 0 means there is no top. With a top of 10, level 9 shows buttons 0 and 2 and
    // level 10 only button 1; without a top only button 0 shows.
    const bool atMax = rule.maxLevel > 0 && item->level >= rule.maxLevel;
    buttons[0]->SetActive(!atMax);
    buttons[1]->SetActive(atMax);
    buttons[2]->SetActive(!atMax && rule.maxLevel > 0);
    upgradePrice->SetText(Utils::Normalize(rule.price, {.ThousandMinValue = 10000}));
    nextLevelProperties->SetText(GetNextLevelStats(*item, rule));
    for (const CurrencyIcon& currency : upgradeCurrencies) {
        if (currency.currency == rule.currency) priceIcon->SetPicture(currency.icon);
    }
    const bool arenaCoins = rule.currency == GameCurrency::ArenaCoins;
    if (arenaCoinsBalanceView) arenaCoinsBalanceView->SetActive(arenaCoins);
    if (arenaCoins && arenaCoinsBalance)
        arenaCoinsBalance->SetText(Utils::Normalize(rules.gameState.balanceArenaCoins));
}

std::string UpgradeItemController::GetNextLevelStats(const Item& item, const ItemUpgradeConfig& rule) const {
    const GameConfiguration& configuration = rules.gameConfiguration;
    const bool atMax = rule.maxLevel > 0 && item.level >= rule.maxLevel;
    std::string text;
    for (const ItemStat& stat : rules.GetItemStats(item)) {
        const StatDefinition& definition = configuration.FindStatDefinition(stat.type);
        const std::string color = HexDigits(definition.color);
        if (atMax) {
            // The marks stand on one line, a space between each two.
            if (!text.empty()) text += ' ';
            text += fmt::format("<color #{}>max</color>", color);
            continue;
        }
        // The first step whose tag is among the stat's tags counts. A stat without one still gets
        // its line break, so the gains after it keep their lines.
        const auto step = std::ranges::find_if(rule.deltaStats, [&](const StatTagValueEntry& entry) {
            return std::ranges::find(definition.tags, entry.tag) != definition.tags.end();
        });
        if (step != rule.deltaStats.end()) {
            // A step value of 2 with a multiplier of 1.5 shows as +3.
            text += fmt::format("<color #{}>+{}</color>", color,
                                configuration.GetItemUpgradeStatMultiplier(stat.type) * step->value);
        }
        text += "<br>";
    }
    return text;
}

// Publishes the error itself, as IsMaxLevel does, so callers just return.
bool UpgradeItemController::IsItemSelected() const {
    if (SelectedItem()) return true;
    rules.PublishError(rules.localization.GetLocalized(errorItemNotSelected));
    return false;
}

bool UpgradeItemController::IsMaxLevel(const Item& item, const ItemUpgradeConfig& rule) const {
    if (rule.maxLevel <= 0 || item.level < rule.maxLevel) return false;
    rules.PublishError(rules.localization.GetLocalized(errorMaxLevel));
    return true;
}

void UpgradeItemController::Upgrade() {
    if (!IsItemSelected()) return;
    // Holds the item by its own pointer, so the steps below keep working on it even if the
    // selection changes.
    const ItemPtr item = SelectedItem();
    const ItemUpgradeConfig& rule = rules.gameConfiguration.GetItemUpgradeConfig(*item);
    if (IsMaxLevel(*item, rule)) return;
    // Payment comes before any change, so a refused one leaves the item as it was.
    if (!rules.TryConsumeCurrency(rule.price, rule.currency, true)) return;
    PlayUpgradeSound();
    // Has to run before AfterUpgrade, which overwrites the text that is copied here.
    SwapNextLevelText();
    rules.UpgradeItem(*item, 1);
    AfterUpgrade(item);
}

void UpgradeItemController::UpgradeMax() {
    if (!IsItemSelected()) return;
    const ItemPtr item = SelectedItem();
    const ItemUpgradeConfig& rule = rules.gameConfiguration.GetItemUpgradeConfig(*item);
    if (IsMaxLevel(*item, rule)) return;
    // Always in gold, whatever the rule's currency, and counted in single precision as the shop counts.
    const auto affordable = static_cast<std::int64_t>(
        std::floor(static_cast<float>(rules.gameState.balanceGold) / static_cast<float>(rule.price)));
    if (affordable <= 0) return rules.onGoldInsufficientBalance.Raise();
    // With 2500 gold, a price of 1000 and level 7 of 10, three levels are left but two are
    // affordable, so two are bought. The smaller number is picked in 64 bits, before the cast to
    // int.
    const int levels = static_cast<int>(std::min<std::int64_t>(rule.maxLevel - item->level, affordable));
    // A rule without a top has no way to it.
    if (levels <= 0) return;
    // The product stops at the limit of its type instead of overflowing. The payment has the last
    // word: if it fails, no level is gained.
    if (!rules.TryConsumeGold(SaturatingMultiply(std::int64_t{levels}, rule.price), false)) return;
    rules.UpgradeItem(*item, levels);
    PlayUpgradeSound();
    SwapNextLevelText();
    AfterUpgrade(item);
}

void UpgradeItemController::AfterUpgrade(const ItemPtr& item) {
    if (itemSelection->selected) itemSelection->selected->UpdateView();
    if (playerContext) playerContext->UpdateStatsIgnoreHealth();
    rules.SaveGameState();
    UpdateView(item);
    // The text already holds the next level's gains; it stays transparent until
    // OnNextLevelStatsArrived fades it in.
    nextLevelProperties->color.a = 0;
}

void UpgradeItemController::PlayUpgradeSound() const {
    if (auto* audio = GetScene().Find<AudioController>()) audio->PlayOneShot(upgradeItemClipName);
}

void UpgradeItemController::SwapNextLevelText() {
    // The gains that were bought fly into the stats; the next level's wait, unseen, where they stood.
    Object& text = nextLevelProperties->Owner();
    Object& flier = (flightLayer ? *flightLayer : Owner())
                        .Spawn(ui::Label(Text::Literal(nextLevelProperties->Text()), nextLevelStyle)
                                   .At(Anchor::Centre)
                                   .Pointer(PointerMode::Ignore));
    // Size and layout are settled before the copy is moved, so that it starts where the original
    // text stands.
    flier.Require<Widget>().SetSize(text.Require<Widget>().Size());
    flier.Require<Widget>().LayOutNow();
    flier.SetWorldPosition(text.WorldPosition());
    auto& movement = flier.Add<Movement>();
    // Without a stats column the copy's target is the text itself.
    movement.target = statsColumn ? statsColumn : Handle<Object>(text);
    movement.duration = GainsFlight;
    movement.destroyOnComplete = true;
    movement.onComplete.Add(*this, &UpgradeItemController::OnNextLevelStatsArrived);
    if (gameAnimator)
        gameAnimator->Play(
            GameAnimation::Sequence()->Color(flier.Require<Label>(), Color{}.WithAlpha(0.3f), GainsFlight));
}

void UpgradeItemController::OnNextLevelStatsArrived() {
    Label& stats = *itemInfo->statsValues;
    // Alpha is set to 1 instead of being read, so an upgrade that arrives during an earlier fade,
    // say at 0.7, still brings the stats back to full.
    const Color resting = stats.color.WithAlpha(1);
    gameAnimator->Play(
        GameAnimation::Sequence()
            ->Color(stats, resting.WithAlpha(0.5f), Utils::QuickMotion)
            ->Execute(*this,
                      [this] {
                          // The values change between the two fades, while the stats are dimmed,
                          // and itemUpgraded is raised only after the info has been refreshed.
                          itemInfo->UpdateView();
                          if (upgradeLevelEffect && itemInfo->inventoryItem)
                              itemInfo->inventoryItem->Owner().Spawn(upgradeLevelEffect);
                          itemUpgraded.Raise(itemInfo->Item());
                      })
            ->Color(stats, resting, Utils::QuickMotion)
            ->Delay(0.1f)
            ->Color(*nextLevelProperties, nextLevelProperties->color.WithAlpha(1), Utils::QuickMotion));
}

}  // namespace quellmor
