/*
 * Keeps one cell for each stack's uuid in step with a collection of items, and animates cells in
 * and out. A refresh sorts the collection, clears the cells whose item is gone or used up, then
 * passes the items to OnUpdateInventoryItem, which makes, refills, moves or removes a cell;
 * changes to single items come through the same method. Cells leave in two ways: DropCell tells
 * the listeners and shrinks the cell away, while the clearing in a refresh and an ignored tag
 * destroy it without an event.
 */
#include "progression/inventory/InventoryItemsCollection.h"

#include "core/util/Collections.h"
#include "platform/ui/layout/Widget.h"
#include "presentation/tween/SequenceAnimation.h"

namespace quellmor {
namespace {

constexpr float CellMotion = 0.25f;

/// The items grouped by the key, each group in the items' order, the groups in the given order. Keys that the
/// order leaves out follow at the end, so that nothing goes missing.
template <class Key, class Value>
std::vector<Items> GroupsInOrder(const Items& items, Key key, const std::vector<Value>& order) {
    auto groups = Utils::Group(items, key);
    std::vector<Items> ordered;
    for (const Value& wanted : order) {
        const auto group = groups.find(wanted);
        if (group == groups.end()) continue;
        ordered.push_back(std::move(group->second));
        // A taken group leaves the map, so a key listed twice yields its group once and the last
        // loop sees only the unlisted keys.
        groups.erase(group);
    }
    for (auto& [unlisted, group] : groups) ordered.push_back(std::move(group));
    return ordered;
}

}  // namespace

void InventoryItemAnimator::AddItem(InventoryItem& cell) const {
    Object& object = cell.Owner();
    object.scale = {0, 0};
    object.SetActive(true);
    gameAnimator->Play(ScaleAnimation::Create(object, {1, 1}, CellMotion));
}

void InventoryItemAnimator::RemoveItem(InventoryItem& cell) const {
    Object& object = cell.Owner();
    if (!Owner().ActiveInScene()) return object.Destroy();
    // The handle is checked when the animation ends, since the object may have been destroyed in
    // the meantime.
    gameAnimator->Play(
        GameAnimation::Sequence()->Scale(object, {0, 0}, CellMotion)->Execute([target = Handle<Object>(object)] {
            if (target) target->Destroy();
        }));
}

void InventoryItemsCollection::Refresh() {
    collection->items = SortItems(collection->items);
    UpdateAllItems();
    // Each refresh applies one waiting choice, the oldest. If there are still no cells,
    // ShowHiddenTypes puts it back at the end of the queue.
    if (_showHiddenTypes.empty()) return;
    const bool show = _showHiddenTypes.front();
    _showHiddenTypes.pop_front();
    ShowHiddenTypes(show);
}

// Sorts by type, then quality, then level from high to low. If swords come before rings and rare
// before common, a level 2 rare sword still precedes a level 9 common one.
Items InventoryItemsCollection::SortItems(const Items& items) const {
    Items sorted;
    sorted.reserve(items.size());
    const auto type = [](const ItemPtr& item) { return item->itemType; };
    const auto quality = [](const ItemPtr& item) { return item->quality; };
    for (const Items& ofType : GroupsInOrder(items, type, gameConfiguration.inventoryItemSortingOrder)) {
        for (Items group : GroupsInOrder(ofType, quality, gameConfiguration.inventoryItemQualitySortingOrder)) {
            Utils::Sort(group,
                        [](const ItemPtr& first, const ItemPtr& second) { return second->level < first->level; });
            sorted.insert(sorted.end(), group.begin(), group.end());
        }
    }
    return sorted;
}

void InventoryItemsCollection::UpdateAllItems() {
    for (auto entry = InventoryItems.begin(); entry != InventoryItems.end();) {
        InventoryItem* cell = entry->second.Get();
        if (cell && cell->Item() && cell->Item()->count > 0) {
            ++entry;
            continue;
        }
        if (cell) cell->Owner().Destroy();
        entry = InventoryItems.erase(entry);
    }
    // A copy, since cells are made and listeners called while the loop runs, and those could
    // change the collection under it.
    const Items items = collection->items;
    for (std::size_t i = 0; i < items.size(); ++i) OnUpdateInventoryItem(items[i], static_cast<int>(i));
}

void InventoryItemsCollection::OnUpdateInventoryItem(const ItemPtr& item, int siblingIndex) {
    if (!item || Utils::Contains(item->itemType, ignoredTypes)) return;
    const auto existing = InventoryItems.find(item->uuid);
    InventoryItem* cell = existing == InventoryItems.end() ? nullptr : existing->second.Get();
    const bool ignored = std::ranges::any_of(ignoredTags, [&item](ItemTag tag) { return item->HasTag(tag); });
    if (ignored) {
        if (cell) cell->Owner().Destroy();
        if (existing != InventoryItems.end()) InventoryItems.erase(existing);
        return;
    }
    if (item->count <= 0) {
        if (cell) DropCell(item->uuid, *cell);
        return;
    }
    if (cell) {
        cell->SetItem(item);
        // The index is the item's place in the whole collection. An update of a single item passes
        // -1 and leaves the cell where it stands.
        if (siblingIndex >= 0) cell->Owner().SetSiblingIndex(static_cast<std::size_t>(siblingIndex));
        return;
    }
    InventoryItem& made = Of(item);
    if (!InventoryItemAddedInterceptor || InventoryItemAddedInterceptor(made)) inventoryItemAnimator->AddItem(made);
    InventoryItems[item->uuid] = made;
    // Raised once the map holds the cell, so a listener can already look it up.
    onInventoryItemAdded.Raise(made);
}

void InventoryItemsCollection::OnItemRemoved(const ItemPtr& removedPart) {
    // A stack that lost only a part is still in the collection and has its cell refilled;
    // otherwise the cell goes.
    if (const ItemPtr stack = collection->FindByUuid(removedPart->uuid)) return OnUpdateInventoryItem(stack, -1);
    const auto existing = InventoryItems.find(removedPart->uuid);
    if (existing != InventoryItems.end() && existing->second) DropCell(removedPart->uuid, *existing->second);
}

void InventoryItemsCollection::ShowHiddenTypes(bool show) {
    if (InventoryItems.empty()) {
        _showHiddenTypes.push_back(show);
        return;
    }
    for (const auto& [uuid, cell] : InventoryItems) {
        if (cell && IsHidden(*cell->Item())) cell->Owner().SetActive(show);
    }
}

InventoryItem& InventoryItemsCollection::Of(const ItemPtr& item) {
    Object& made = container->Spawn(cellTemplate);
    // Scripts find a cell by its item's id.
    if (auto* widget = made.Get<Widget>()) widget->id = item->id;
    auto& cell = made.Require<InventoryItem>();
    cell.SetItem(item);
    return cell;
}

InventoryItem* InventoryItemsCollection::TryGetInventoryItem(const Item& item) const {
    const auto found = InventoryItems.find(item.uuid);
    return found == InventoryItems.end() ? nullptr : found->second.Get();
}

void InventoryItemsCollection::DropCell(const std::string& uuid, InventoryItem& cell) {
    // Out of the map first, so listeners no longer find it by uuid, yet the cell itself exists
    // until the event is over.
    InventoryItems.erase(uuid);
    onInventoryItemRemoved.Raise(cell);
    inventoryItemAnimator->RemoveItem(cell);
}

bool InventoryItemsCollection::IsHidden(const Item& item) const {
    return Utils::Contains(item.itemType, hiddenTypes);
}

}  // namespace quellmor
