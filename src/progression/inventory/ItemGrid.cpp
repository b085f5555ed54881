/*
 * Builds a scrolling node that carries an item collection view and its two animators, and links
 * them to each other once the node has become a real object.
 */
#include "progression/inventory/ItemGrid.h"

#include "presentation/kit/Controls.h"
#include "progression/views/ItemViews.h"

namespace quellmor::ui {

Node ItemGrid(std::string id, const GameConfiguration& configuration, InventoryCollection& collection, int columns,
              float cellSize) {
    Node cells = Grid({.gap = Theme::Gap, .padding = {2, 6}, .columns = columns}).Name("cells");
    return Scroll(std::move(cells))
        .Id(std::move(id))
        .With<GameAnimator>()
        .With<InventoryItemAnimator>()
        .With<InventoryItemsCollection>(std::cref(configuration))
        .Do([&configuration, &collection, cellSize](Object& grid) {
            // The configuration and the collection are held by reference and by pointer, so both
            // must outlive the grid.
            auto& items = grid.Require<InventoryItemsCollection>();
            auto& animator = grid.Require<InventoryItemAnimator>();
            animator.gameAnimator = grid.Require<GameAnimator>();
            items.inventoryItemAnimator = animator;
            items.collection = &collection;
            // Finds the inner grid by the name given to it above; the two must match.
            items.container = *grid.Find("cells");
            items.cellTemplate = InventoryItem("cell", configuration, cellSize)
                                     .Setup<quellmor::InventoryItem>(
                                         [](quellmor::InventoryItem& cell) { cell.showStackCount = true; });
        });
}

}  // namespace quellmor::ui
