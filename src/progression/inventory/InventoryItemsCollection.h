#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/config/GameConfiguration.h"
#include "presentation/tween/GameAnimator.h"
#include "progression/views/InventoryItem.h"

namespace quellmor {

/// Grows a grid's new cells in and shrinks its removed ones away.
class InventoryItemAnimator final : public Component {
public:
    Handle<GameAnimator> gameAnimator;

    void AddItem(InventoryItem& cell) const;
    /// At once while the animator is hidden.
    void RemoveItem(InventoryItem& cell) const;
};

/// The cells of one collection of items, one for each stack, in the configured order of types and qualities.
/// It sorts the collection itself, so the bag's saved order is the order last shown.
class InventoryItemsCollection final : public Component {
public:
    explicit InventoryItemsCollection(const GameConfiguration& configuration) : gameConfiguration(configuration) {}

    const GameConfiguration& gameConfiguration;
    ObjectTemplate cellTemplate;
    Handle<Object> container;
    InventoryCollection* collection = nullptr;
    Handle<InventoryItemAnimator> inventoryItemAnimator;
    std::vector<ItemType> ignoredTypes;
    /// An item that gains one of these loses its cell.
    std::vector<ItemTag> ignoredTags;
    /// The cosmetic types, shown or hidden together.
    std::vector<ItemType> hiddenTypes;
    /// When it returns false for a new cell, the cell is not grown in.
    std::function<bool(InventoryItem&)> InventoryItemAddedInterceptor;
    Event<InventoryItem&> onInventoryItemAdded;
    Event<InventoryItem&> onInventoryItemRemoved;

    /// By uuid, one cell for each.
    std::map<std::string, Handle<InventoryItem>> InventoryItems;

    void Refresh();
    Items SortItems(const Items& items) const;
    void UpdateAllItems();
    void OnUpdateInventoryItem(const ItemPtr& item, int siblingIndex);
    void OnUpdateInventoryItem(const ItemPtr& item) { OnUpdateInventoryItem(item, -1); }
    void OnItemRemoved(const ItemPtr& removedPart);
    void ShowHiddenTypes(bool show);
    InventoryItem& Of(const ItemPtr& item);
    InventoryItem* TryGetInventoryItem(const Item& item) const;

    void OnEnable() override { Refresh(); }

private:
    void DropCell(const std::string& uuid, InventoryItem& cell);
    bool IsHidden(const Item& item) const;

    std::deque<bool> _showHiddenTypes;
};

}  // namespace quellmor
