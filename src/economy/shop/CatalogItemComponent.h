#pragma once

#include <array>

#include "core/items/InventoryCollection.h"
#include "core/shop/CatalogItemCollection.h"
#include "core/state/GameState.h"
#include "core/text/Localization.h"
#include "platform/ui/Image.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/text/Label.h"

namespace quellmor {

/// One card of the shop: what the catalogue item is, what it costs in each currency, and how much of today's
/// limit is used.
class CatalogItemComponent final : public Component {
public:
    enum ButtonIndex : std::size_t { Ads, Gold, Gem, RealMoney };
    /// The counters, gold first.
    enum LimitIndex : std::size_t { GoldLimit, GemLimit };

    CatalogItemComponent(const Localization& texts, const InventoryCollection& catalogue, const GameState& state)
        : localization(texts), gameInventoryCollection(catalogue), gameState(state) {}

    const Localization& localization;
    const InventoryCollection& gameInventoryCollection;
    const GameState& gameState;

    Handle<Image> icon;
    Handle<Label> nameView;
    Handle<Label> descriptionView;
    std::array<Handle<Button>, 4> buttons;
    Handle<Label> goldPrice;
    Handle<Label> gemPrice;
    Handle<Label> currencyPrice;
    Handle<Object> benefitPanel;
    Handle<Label> benefitValue;
    std::array<Handle<Object>, 2> limitContainers;
    std::array<Handle<Label>, 2> limitValues;

    const GameStoreItem& Item() const { return _item; }
    /// Shows the item in the current language.
    void SetItem(GameStoreItem item);

    int GetGoldCurrentLimit() const { return gameState.shopLimits.GetLimit(_item.id, GameCurrency::Gold); }
    int GetGemCurrentLimit() const { return gameState.shopLimits.GetLimit(_item.id, GameCurrency::Gem); }
    /// Shows that many of the currency's daily purchases as used.
    void UpdatePurchaseLimit(int current, GameCurrency currency) const;

private:
    void ShowDescription() const;

    GameStoreItem _item;
};

}  // namespace quellmor
