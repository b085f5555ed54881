#pragma once

#include "core/rules/OfflineGameService.h"
#include "presentation/popup/PopupController.h"
#include "presentation/text/LocalizedText.h"
#include "progression/views/InventoryItem.h"

namespace quellmor {

/// An item's cell, name and kind, and its stats or, for an item without stats, what it is for.
class InventoryItemInfo final : public Component {
public:
    explicit InventoryItemInfo(OfflineGameService& rules) : _rules(rules) {}

    Handle<InventoryItem> inventoryItem;
    Handle<LocalizedText> nameView;
    Handle<LocalizedText> typeView;
    Handle<Label> description;
    Handle<Label> statsLabels;
    Handle<Label> statsValues;
    std::string defaultLocalizedNameKey;
    std::string defaultLocalizedTypeKey;

    const ItemPtr& Item() const { return _item; }
    void UpdateItemInfo(ItemPtr item);
    void UpdateItemInfo(InventoryItem* cell) { UpdateItemInfo(cell ? cell->Item() : nullptr); }
    void UpdateView();
    void ResetItem();
    void UpdateStats();
    void UpdateKnowledgeItemEffect();
    void UpdateItemDescription();

private:
    void ShowStats(bool stats) const;

    OfflineGameService& _rules;
    ItemPtr _item;
};

/// The item info in a popup of its own, for items that are tapped in reward lists and other screens.
class ItemDescriptionController final : public PopupController {
public:
    Handle<InventoryItemInfo> itemInfo;

    static ItemDescriptionController* Instance(Scene& scene) { return scene.Find<ItemDescriptionController>(); }
    /// Opens the item in the scene's popup, when the scene has one.
    static void OpenIn(Scene& scene, const ItemPtr& item) {
        if (ItemDescriptionController* description = Instance(scene)) description->OpenItem(item);
    }
    void OpenItem(const ItemPtr& item);
};

}  // namespace quellmor
