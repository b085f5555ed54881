#pragma once

#include <vector>

#include "core/util/Binding.h"
#include "platform/ui/controls/Control.h"
#include "presentation/rewards/RewardsWindow.h"
#include "progression/inventory/EquipmentEventsHandler.h"
#include "progression/views/InventoryItem.h"

namespace quellmor {

class PopupController;

/// The bank of speed-up time, which takes the items that hold some. The economy provides it and the app binds it.
class SpeedupItemBank {
public:
    virtual ~SpeedupItemBank() = default;

    /// Whether the configuration gives the item speed-up time.
    virtual bool Takes(const Item& item) const = 0;
    virtual bool TryHandleItemUsed(const Item& item) = 0;
};

/// Equip, sell and use for the selected item, with the sale's price and how many units it sells.
class InventoryItemActionsController final : public Component {
public:
    explicit InventoryItemActionsController(OfflineGameService& rules) : _rules(rules) {}

    struct CurrencyIcon {
        GameCurrency currency{};
        Handle<Image> icon;
    };

    Handle<Button> equipButton;
    Handle<Button> sellButton;
    Handle<Button> useButton;
    /// Takes off a worn costume, which has no slot of its own to do it from.
    Handle<Button> unequipButton;
    Handle<Label> priceView;
    std::vector<CurrencyIcon> currencyIcons;
    Handle<Object> batchSellOptionsContainer;
    std::vector<ItemType> ignoreActionForTypes;
    Handle<Toggle> defaultBatchSellOptionToggle;
    /// The three amount toggles, of which one is on.
    std::vector<Handle<Toggle>> batchSellToggles;
    /// The bonus box's window, which plays an advertisement and then awards a prize.
    Handle<PopupController> bonusBoxController;
    Binding<SpeedupItemBank> speedupController;
    Binding<RewardsWindow> rewardsController;

    void UpdateItemActions(InventoryItem* cell);
    bool IsIgnored(const InventoryItem& cell) const;
    void EnableButtons(bool equip, bool sell, bool use) const;
    void UpdateSellPrice(int count) const;
    void SetOneBatchSellOption(bool isOn);
    void SetTenBatchSellOption(bool isOn);
    void SetAllBatchSellOption(bool isOn);
    void SellItem();
    void EquipItem() { EquipItem(_item); }
    void EquipItem(const ItemPtr& item);
    void UnEquipItem();
    void UseItem();
    void AwardRandomItemOfType(ItemType type);

private:
    /// Use shows only for items that something here can take; those whose window is still to come stay put.
    bool CanUse(const Item& item) const;

    OfflineGameService& _rules;
    ItemPtr _item;
    BatchSellOptions _selectedBatchSellOption = BatchSellOptions::One;
};

}  // namespace quellmor
