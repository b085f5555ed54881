#pragma once

#include <string>

#include "core/items/InventoryCollection.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/text/Label.h"

namespace quellmor {

/// Counts one kind of item in the player's bag, and can spend it. The personal boss pays its tickets here.
class InventoryItemCountComponent final : public Component {
public:
    InventoryItemCountComponent(InventoryCollection& bag, std::string itemId)
        : playerInventoryCollection(bag), inventoryItemId(std::move(itemId)) {}

    InventoryCollection& playerInventoryCollection;
    std::string inventoryItemId;
    Handle<Label> countView;
    /// The one on its own object when it is not set.
    Handle<Canvas> canvas;

    /// All stacks together.
    int GetItemsCount() const;
    void UpdateView();
    /// Takes the units straight from the bag, without an item event or a save: the caller saves.
    bool TryConsume(int units);

    void OnCreate() override;
    void OnEnable() override { UpdateView(); }
    void OnDisable() override;
};

}  // namespace quellmor
