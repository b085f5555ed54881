/*
 * Binds an item to the widgets of a cell and redraws them from it. SetItem stores the pointer and
 * runs UpdateView, which falls back to Reset when there is no item. The narrower Update methods
 * write one value into the bound item and refresh what shows it, so an item has to be bound before
 * they are called. The short view keeps its old item when it is given none.
 */
#include "progression/views/InventoryItem.h"

#include "core/text/NumberText.h"
#include "core/time/TimeText.h"

namespace quellmor {
namespace {

bool ShowsRays(Quality quality) {
    return quality == Quality::Epic || quality == Quality::Legendary;
}

}  // namespace

void InventoryItem::SetItem(ItemPtr item) {
    _item = std::move(item);
    UpdateView();
}

void InventoryItem::UpdateView() {
    if (!_item) return Reset();
    const ItemCell& parts = *cell;
    count->SetText(Utils::Normalize(std::int64_t{_item->count}));
    parts.icon->SetEnabled(true);
    parts.icon->SetPicture(_item->icon);
    parts.figure->SetText(FormatText("{0}", {_item->level}));
    // A count shown for a stack hides the level: with showStackCount set, a stackable item of
    // level 3 and count 20 shows its count alone.
    const bool stack = showStackCount && _item->HasTag(ItemTag::Stackable);
    parts.figure->SetEnabled(_item->level > 0 && !stack);
    if (showStackCount) count->SetEnabled(stack);
    ShowQuality(_item->quality);
    parts.equippedMark->SetActive(_item->HasTag(ItemTag::Equipped));
    parts.ShowStars(_item->HasTag(ItemTag::StarHolder) ? _item->starLevel : 0);
}

void InventoryItem::Reset() {
    const ItemCell& parts = *cell;
    parts.selectedRing->SetActive(false);
    parts.equippedMark->SetActive(false);
    disable->SetEnabled(false);
    count->SetEnabled(false);
    parts.icon->SetEnabled(false);
    parts.figure->SetEnabled(false);
    parts.ShowStars(0);
    ShowQuality(Quality::None);
}

void InventoryItem::UpdateCount(int value) {
    _item->count = value;
    count->SetText(Utils::Normalize(std::int64_t{value}));
}

void InventoryItem::UpdateCountOfRequired(int value, int required) {
    _item->count = value;
    count->SetText(FormatText("{0}/{1}", {Utils::Normalize(std::int64_t{value}), required}));
    // 3 of 5 reads "3/5" under the overlay; 5 of 5 lifts it.
    disable->SetEnabled(value < required);
}

void InventoryItem::UpdateCountAsTime(int seconds) {
    // The seconds replace the item's count, so a later UpdateView would write them as a plain
    // number.
    _item->count = seconds;
    count->SetText(Utils::FormatDaysPretty(seconds));
}

void InventoryItem::UpdateQuality(Quality quality) {
    _item->quality = quality;
    ShowQuality(quality);
}

void InventoryItem::ShowQuality(Quality quality) {
    const InventoryItemConfiguration& look = gameConfiguration.FindInventoryItemConfiguration(quality);
    cell->frame->SetPicture(look.frame);
    // The alpha already on the image is kept, so a change of quality does not alter how faint the
    // rays are.
    bgColor->color = look.color.WithAlpha(bgColor->color.a);
    bgColor->SetEnabled(ShowsRays(quality));
}

void InventoryItemShortView::SetItem(ItemPtr item) {
    if (!item) return;
    _item = std::move(item);
    UpdateView();
}

void InventoryItemShortView::UpdateView() {
    if (!_item) return;
    countView->SetText(Utils::Normalize(std::int64_t{_item->count}));
    icon->SetPicture(_item->icon);
}

}  // namespace quellmor
