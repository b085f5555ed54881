/*
 * Shows or hides the grid's cells by the types and qualities that are switched on. A toggle edits
 * one of the two lists and then runs the filter over the whole grid, and onFiltered is raised once
 * at the end, when the visibility of the cells is settled.
 */
#include "progression/inventory/FilterInventoryItemsController.h"

#include <algorithm>

#include "core/util/Collections.h"

namespace quellmor {

void FilterInventoryItemsController::Toggle() {
    if (canvas->Enabled()) {
        Close();
    } else {
        Open();
    }
}

// The overlay is moved under this popup's object once, on the first call that finds one set, and
// index 0 puts it before its siblings.
void FilterInventoryItemsController::Enable(bool enable) {
    if (!_overlayInitialized && overlay) {
        _overlayInitialized = true;
        overlay->SetParent(Owner());
        overlay->SetSiblingIndex(0);
    }
    PopupController::Enable(enable);
    if (overlay) overlay->SetActive(enable);
}

void FilterInventoryItemsController::ApplyTypesAndFilter(bool isOn, const std::vector<ItemType>& types) {
    for (const ItemType type : types) {
        if (isOn) {
            filterOptions.types.push_back(type);
        } else {
            // Removes every equal entry, so a type that was added twice is still gone after one
            // switch off.
            std::erase(filterOptions.types, type);
        }
    }
    FilterItems();
}

void FilterInventoryItemsController::ApplyQualityAndFilter(bool isOn, Quality quality) {
    if (isOn) {
        filterOptions.qualities.push_back(quality);
    } else {
        std::erase(filterOptions.qualities, quality);
    }
    FilterItems();
}

void FilterInventoryItemsController::FilterItems() const {
    for (const auto& [uuid, cell] : inventoryItemsCollection->InventoryItems) {
        if (cell) cell->Owner().SetActive(Passes(*cell->Item()));
    }
    onFiltered.Raise();
}

bool FilterInventoryItemsController::Passes(const Item& item) const {
    // An empty list contains nothing, so with no quality switched on no cell passes, whatever the
    // types.
    return Utils::Contains(item.quality, filterOptions.qualities) &&
           Utils::Contains(item.itemType, filterOptions.types);
}

}  // namespace quellmor
