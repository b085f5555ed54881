#pragma once

#include <vector>

#include "presentation/popup/PopupController.h"
#include "progression/inventory/InventoryItemsCollection.h"

namespace quellmor {

/// A cell shows when both lists hold its item's value.
struct FilterOptions {
    std::vector<ItemType> types;
    std::vector<Quality> qualities;
};

/// The toggles that narrow a grid down by kind and quality. It filters when a toggle changes, and only then.
class FilterInventoryItemsController final : public PopupController {
public:
    Handle<InventoryItemsCollection> inventoryItemsCollection;
    FilterOptions filterOptions;
    std::vector<ItemType> weaponTypes;
    std::vector<ItemType> helmetTypes;
    std::vector<ItemType> armorTypes;
    std::vector<ItemType> ringTypes;
    std::vector<ItemType> necklaceTypes;
    /// Shown behind the popup, under its own object from the first time it shows.
    Handle<Object> overlay;
    /// After each filtering, so that a selection can move off a hidden cell.
    Event<> onFiltered;

    void Toggle();
    void Enable(bool enable) override;

    void OnFilterWeaponValueChanged(bool isOn) { ApplyTypesAndFilter(isOn, weaponTypes); }
    void OnFilterHelmetValueChanged(bool isOn) { ApplyTypesAndFilter(isOn, helmetTypes); }
    void OnFilterArmorValueChanged(bool isOn) { ApplyTypesAndFilter(isOn, armorTypes); }
    void OnFilterRingValueChanged(bool isOn) { ApplyTypesAndFilter(isOn, ringTypes); }
    void OnFilterNecklaceValueChanged(bool isOn) { ApplyTypesAndFilter(isOn, necklaceTypes); }
    void OnFilterNoneQualityValueChanged(bool isOn) { ApplyQualityAndFilter(isOn, Quality::None); }
    void OnFilterCommonQualityValueChanged(bool isOn) { ApplyQualityAndFilter(isOn, Quality::Common); }
    void OnFilterUnCommonQualityValueChanged(bool isOn) { ApplyQualityAndFilter(isOn, Quality::Uncommon); }
    void OnFilterRareQualityValueChanged(bool isOn) { ApplyQualityAndFilter(isOn, Quality::Rare); }
    void OnFilterEpicQualityValueChanged(bool isOn) { ApplyQualityAndFilter(isOn, Quality::Epic); }
    void OnFilterLegendaryQualityValueChanged(bool isOn) { ApplyQualityAndFilter(isOn, Quality::Legendary); }

    void ApplyTypesAndFilter(bool isOn, const std::vector<ItemType>& types);
    void ApplyQualityAndFilter(bool isOn, Quality quality);
    void FilterItems() const;
    bool Passes(const Item& item) const;

private:
    bool _overlayInitialized = false;
};

}  // namespace quellmor
