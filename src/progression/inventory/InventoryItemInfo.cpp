/*
 * Fills the info panel for one item, or with default texts when there is none. UpdateItemInfo
 * stores the item and UpdateView picks one of two layouts that share the panel: a pair of stat
 * columns for equipment and cloth, or a description for the rest. ItemDescriptionController puts
 * the same panel in a popup.
 */
#include "progression/inventory/InventoryItemInfo.h"

#include <fmt/format.h>

#include "core/text/NumberText.h"

namespace quellmor {

void InventoryItemInfo::UpdateItemInfo(ItemPtr item) {
    _item = std::move(item);
    UpdateView();
}

void InventoryItemInfo::UpdateView() {
    // Leaves before the item is read below; the steps after this rely on it being set.
    if (!_item) return ResetItem();
    inventoryItem->SetItem(_item);
    nameView->SetLocalizedKey(_item->localizedNameKey);
    typeView->SetLocalizedKey(_item->localizedTypeKey);
    if (_item->HasTag(ItemTag::Equipment) || Utils::IsCloth(*_item)) return UpdateStats();
    ShowStats(false);
    if (_item->HasTag(ItemTag::KnowledgeScroll)) return UpdateKnowledgeItemEffect();
    UpdateItemDescription();
}

void InventoryItemInfo::ResetItem() {
    inventoryItem->SetItem(nullptr);
    nameView->SetLocalizedKey(defaultLocalizedNameKey);
    typeView->SetLocalizedKey(defaultLocalizedTypeKey);
    statsLabels->SetText("-");
    statsValues->SetText("-");
    // The dashes were written to the stat columns, so those must be the part that shows.
    ShowStats(true);
}

void InventoryItemInfo::UpdateStats() {
    std::string labels;
    std::string values;
    for (const ItemStat& stat : _rules.GetItemStats(*_item)) {
        const StatDefinition& definition = _rules.gameConfiguration.FindStatDefinition(stat.type);
        labels += fmt::format("<color {}>{}</color><br>", definition.color.WithAlpha(1).Text(),
                              _rules.localization.GetLocalized(definition.localizedKey));
        // Both columns get exactly one line break per stat, which keeps each value level with its
        // label.
        values += Utils::Normalize(stat.value) + "<br>";
    }
    statsLabels->SetText(labels);
    statsValues->SetText(values);
    ShowStats(true);
}

void InventoryItemInfo::UpdateKnowledgeItemEffect() {
    description->SetText(_rules.GetKnowledgeDescription(*_item));
}

void InventoryItemInfo::UpdateItemDescription() {
    description->SetText(_rules.localization.GetLocalized(_item->localizedDescriptionKey));
}

void InventoryItemInfo::ShowStats(bool stats) const {
    statsLabels->Owner().SetActive(stats);
    statsValues->Owner().SetActive(stats);
    // The description is always the opposite of the stats, so the two never show together.
    description->Owner().SetActive(!stats);
}

void ItemDescriptionController::OpenItem(const ItemPtr& item) {
    if (!item) return;
    // The panel is filled before the popup opens, so it does not appear with the previous item.
    itemInfo->UpdateItemInfo(item);
    Open();
}

}  // namespace quellmor
