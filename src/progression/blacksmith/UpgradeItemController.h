#pragma once

#include <string>

#include "battle/spawning/TeamContexts.h"
#include "core/rules/OfflineGameService.h"
#include "presentation/kit/Theme.h"
#include "presentation/tween/GameAnimator.h"
#include "progression/inventory/InventoryItemInfo.h"
#include "progression/inventory/InventoryItemSelection.h"

namespace quellmor {

/// The blacksmith's upgrade panel: the selected item, the price of its next level and what that level adds,
/// with a button for one level and one for as many as the gold pays for. The gains fly into the item's stats.
class UpgradeItemController final : public Component {
public:
    /// What a level costs is shown with the currency's icon.
    struct CurrencyIcon {
        GameCurrency currency{};
        std::string icon;
    };

    explicit UpgradeItemController(OfflineGameService& rules) : rules(rules) {}

    OfflineGameService& rules;
    std::string upgradeItemClipName = "LevelUp";
    Handle<Label> upgradePrice;
    Handle<Image> priceIcon;
    std::vector<CurrencyIcon> upgradeCurrencies = {{GameCurrency::Gold, "icons/coin"},
                                                   {GameCurrency::Gem, "icons/gem"},
                                                   {GameCurrency::ArenaCoins, "icons/arena-coin"}};
    /// The gains of the next level. It flies to the stats on a level-up, and a hidden copy takes its place.
    Handle<Label> nextLevelProperties;
    TextStyle nextLevelStyle = Theme::SmallLabel;
    /// Where the gains fly to, and the layer above the panel that they fly in.
    Handle<Object> statsColumn;
    Handle<Object> flightLayer;
    Handle<InventoryItemInfo> itemInfo;
    Handle<InventoryItemSelection> itemSelection;
    /// Stands in the panel's place while nothing is selected.
    Handle<Object> emptyView;
    Handle<Object> itemView;
    Handle<GameAnimator> gameAnimator;
    Handle<PlayerContext> playerContext;
    /// The level-up burst, made under the info's cell.
    ObjectTemplate upgradeLevelEffect;
    /// The one-level button, the mark at the maximum level and the button to the maximum.
    std::array<Handle<Object>, 3> buttons;
    /// Shown only for rules priced in arena coins.
    Handle<Object> arenaCoinsBalanceView;
    Handle<Label> arenaCoinsBalance;
    std::string errorItemNotSelected = "Errors.ItemNotSelected";
    std::string errorMaxLevel = "Blacksmith.Errors.MaxLevel";
    Event<const ItemPtr&> itemUpgraded;

    void OnInventoryItemSelected(InventoryItem* cell);
    void UpdateView(const ItemPtr& item);
    /// The selected item's panel again, after someone else changed it.
    void Refresh();
    std::string GetNextLevelStats(const Item& item, const ItemUpgradeConfig& rule) const;
    bool IsItemSelected() const;
    bool IsMaxLevel(const Item& item, const ItemUpgradeConfig& rule) const;
    void Upgrade();
    void UpgradeMax();
    void OnNextLevelStatsArrived();
    const ItemPtr& SelectedItem() const;

    void OnEnable() override;

private:
    void PlayUpgradeSound() const;
    void SwapNextLevelText();
    void AfterUpgrade(const ItemPtr& item);
    void ShowEmpty(bool empty) const;
};

}  // namespace quellmor
