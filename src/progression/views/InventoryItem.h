#pragma once

#include "core/config/GameConfiguration.h"
#include "presentation/kit/ItemCell.h"

namespace quellmor {

/// The item cell of grids, slots, reward rows and info panels. It shows the bound item by reference: reward
/// windows write counts and qualities into an item made for display, and the cell shows what they wrote.
class InventoryItem final : public Component {
public:
    explicit InventoryItem(const GameConfiguration& configuration) : gameConfiguration(configuration) {}

    const GameConfiguration& gameConfiguration;
    Handle<ItemCell> cell;
    /// Whether it shows at all is the screen's choice; the cell only writes it.
    Handle<Label> count;
    /// Laid over the cell while the item cannot be used.
    Handle<Image> disable;
    /// The rays behind an epic or legendary item, in its quality's colour.
    Handle<Image> bgColor;
    /// Shows the count of a stack in place of its level, as a grid of the bag does.
    bool showStackCount = false;

    Event<> onClick;

    const ItemPtr& Item() const { return _item; }
    void SetItem(ItemPtr item);
    void UpdateView();
    void Reset();
    void UpdateCount(int value);
    void UpdateCountOfRequired(int value, int required);
    void UpdateCountAsTime(int seconds);
    void UpdateQuality(Quality quality);

    /// Called by the cell's button, whose own player makes the click's sound.
    void Click() { onClick.Raise(); }

private:
    void ShowQuality(Quality quality);

    ItemPtr _item;
};

/// A small icon with a count, for rows that have no room for a cell.
class InventoryItemShortView final : public Component {
public:
    Handle<Image> icon;
    Handle<Label> countView;
    Event<> onClick;

    const ItemPtr& Item() const { return _item; }
    /// None changes nothing.
    void SetItem(ItemPtr item);
    void UpdateView();

    void Click() { onClick.Raise(); }

private:
    ItemPtr _item;
};

}  // namespace quellmor
