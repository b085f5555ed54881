#pragma once

#include "presentation/kit/Basics.h"
#include "progression/inventory/InventoryItemsCollection.h"

namespace quellmor::ui {

/// A scrolling grid of item cells over a collection, with its InventoryItemsCollection and animator on the node.
/// Its cells are named "<id>/<item id>" for scripts; the first of several with one id keeps that name.
Node ItemGrid(std::string id, const GameConfiguration& configuration, InventoryCollection& collection,
              int columns = 5, float cellSize = Theme::CellSize);

}  // namespace quellmor::ui
