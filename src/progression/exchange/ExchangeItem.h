#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/items/InventoryCollection.h"
#include "core/state/HeroState.h"
#include "platform/ui/controls/Control.h"
#include "presentation/text/LocalizedText.h"
#include "progression/views/InventoryItem.h"

namespace quellmor {

/// One offer of the exchange: the resources it asks for, each with the count the player owns and a check once
/// that is enough, the reward, and the button, which can be pressed while every resource is owned in full.
class ExchangeItem final : public Component {
public:
    /// Makes an item cell in a holder.
    using InventoryItemSupplier = std::function<InventoryItem&(Object& holder)>;
    using PlayerItemsCountSupplier = std::function<int(const std::string& itemId)>;

    explicit ExchangeItem(const InventoryCollection& catalogue) : gameInventoryCollection(catalogue) {}

    const InventoryCollection& gameInventoryCollection;
    /// One for each resource an offer can ask for, each with its owned count and check.
    std::vector<Handle<Object>> requiredItemContainers;
    std::vector<Handle<LocalizedText>> playerItemsCount;
    std::vector<Handle<Object>> existingItemCheckSign;
    /// Between the holders.
    std::vector<Handle<Object>> plusSigns;
    Handle<Object> rewardItemContainer;
    Handle<Button> exchangeButton;
    InventoryItemSupplier inventoryItemSupplier;
    PlayerItemsCountSupplier playerItemsCountSupplier;

    const ExchangeItemDefinition& Definition() const { return _definition; }
    /// Shows that offer.
    void SetDefinition(ExchangeItemDefinition definition);
    void UpdateView();
    /// The player now owns that many of the resource at the position.
    void UpdateItemCount(std::size_t index, int owned);
    InventoryItem& GetInventoryItem(std::size_t index) const { return *_inventoryItems.at(index); }
    /// The cells of the resources, by position, as far as they have been made.
    const std::vector<Handle<InventoryItem>>& InventoryItems() const { return _inventoryItems; }

private:
    InventoryItem& CellAt(std::size_t index);
    ItemPtr Shown(const ItemCountEntry& entry) const;
    bool Satisfied(std::size_t index, int owned) const;
    void UpdateButton() const;

    std::vector<Handle<InventoryItem>> _inventoryItems;
    Handle<InventoryItem> _rewardInventoryItem;
    ExchangeItemDefinition _definition;
};

}  // namespace quellmor
