#pragma once

#include "core/items/InventoryCollection.h"
#include "platform/engine/Component.h"

namespace quellmor {

/// Hands the catalogue and the player's bag to screens that are built from data and have no other way to them.
class InventoryHelper final : public Component {
public:
    InventoryHelper(const InventoryCollection& catalogue, InventoryCollection& bag)
        : gameInventoryCollection(catalogue), playerInventoryCollection(bag) {}

    const InventoryCollection& gameInventoryCollection;
    InventoryCollection& playerInventoryCollection;
};

}  // namespace quellmor
