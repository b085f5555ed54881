/*
 * Looks up, creates, adds and removes item stacks in one ordered list. The finds return shared
 * pointers to the stored stacks, and the removals build on them: they change the count through the
 * pointer, then drop the entry once it is used up. Sums of counts saturate instead of wrapping.
 * Order matters, because topping up and taking by id both begin with the earliest matching stack.
 */
#include "core/items/InventoryCollection.h"

#include <fmt/core.h>

#include "core/util/Collections.h"
#include "platform/base/Numbers.h"

namespace quellmor {

const Item& InventoryCollection::GetTemplate(std::string_view id) const {
    const Items matches = FindById(id);
    if (matches.size() != 1)
        throw std::invalid_argument(fmt::format("The catalogue has {} items with the id {}", matches.size(), id));
    // The reference outlives the local list because the collection still shares ownership of the
    // item. It must not be kept after that entry is removed.
    return *matches.front();
}

ItemPtr InventoryCollection::Create(std::string_view id, std::int64_t count, Random& random) const {
    ItemPtr item = Item::Create(GetTemplate(id), random);
    // Replaces the single unit that Item::Create sets. A count of 3,000,000,000 becomes
    // 2,147,483,647, and the stack limit is not applied here.
    item->count = Saturate<int>(count);
    return item;
}

ItemPtr InventoryCollection::TryFindByTag(ItemTag tag) const {
    const ItemPtr* stack = Utils::Find(items, true, [&](const ItemPtr& item) { return item->HasTag(tag); });
    return stack ? *stack : nullptr;
}

ItemPtr InventoryCollection::FindByUuid(std::string_view uuid) const {
    const ItemPtr* stack = Utils::Find(items, uuid, &Item::uuid);
    return stack ? *stack : nullptr;
}

Items InventoryCollection::FindAllByTag(ItemTag tag) const {
    return Utils::Filter(items, [&](const ItemPtr& item) { return item->HasTag(tag); });
}

Items InventoryCollection::FindAllByType(ItemType type) const {
    return Utils::Filter(items, [&](const ItemPtr& item) { return item->itemType == type; });
}

Items InventoryCollection::FindById(std::string_view id) const {
    return Utils::Filter(items, [&](const ItemPtr& item) { return item->id == id; });
}

int InventoryCollection::GetItemsCount(std::string_view id) const {
    return GetItemsCount(FindById(id));
}

int InventoryCollection::GetItemsCount(const Items& stacks) {
    int total = 0;
    for (const ItemPtr& stack : stacks) total = SaturatingAdd(total, stack->count);
    return total;
}

// The copy keeps the uuid of the first stack while its count covers all of them, so it suits
// display better than removal by uuid.
ItemPtr InventoryCollection::Count(const Items& stacks) {
    return stacks.empty() ? nullptr : Item::Of(*stacks.front(), GetItemsCount(stacks));
}

Items InventoryCollection::AddItem(ItemPtr item) {
    Items touched;
    if (item->HasTag(ItemTag::Stackable)) {
        for (const ItemPtr& stack : items) {
            if (stack->count >= itemStackLimit || stack->id != item->id) continue;
            touched.push_back(stack);
            // The sum is taken in 64 bits so that it cannot overflow. With a limit of 9999, adding
            // 20 to a stack of 9990 gives 10010: the stack becomes 9999 and 11 units go on to the
            // next stack with room.
            const std::int64_t sum = std::int64_t{stack->count} + item->count;
            stack->count = Saturate<int>(std::min<std::int64_t>(sum, itemStackLimit));
            item->count = Saturate<int>(sum - stack->count);
            if (sum < itemStackLimit) break;
        }
        if (item->count <= 0) return touched;
    }
    // The caller's own object becomes the stored stack, so later changes to it show in the
    // collection. An item that is not stackable comes straight here, even if its id is already
    // present.
    items.push_back(item);
    // The move has to come after the insertion above, since it leaves the pointer empty.
    touched.push_back(std::move(item));
    return touched;
}

Items InventoryCollection::RemoveItem(ItemPtr item) {
    const ItemPtr stack = item ? FindByUuid(item->uuid) : nullptr;
    if (!stack) return {};
    stack->count = SaturatingSubtract(stack->count, item->count);
    if (stack->count <= 0) std::erase(items, stack);
    return {std::move(item)};
}

Items InventoryCollection::RemoveItem(std::string_view itemId, int count) {
    Items parts;
    // The loop runs over a separate list of matches, so erasing from the collection does not
    // disturb it. Asking for 10 from stacks of 5 and 8 erases the first, leaves 3 in the second
    // and returns two parts of 5. A shortage is no error: the parts then add up to less than was
    // asked.
    for (const ItemPtr& stack : FindById(itemId)) {
        if (count <= 0) break;
        const int taken = std::min(count, stack->count);
        parts.push_back(Item::Of(*stack, taken));
        count = SaturatingSubtract(count, taken);
        stack->count -= taken;
        if (stack->count == 0) std::erase(items, stack);
    }
    return parts;
}

Items Utils::FindClothAndEquipped(const InventoryCollection& bag) {
    return bag.FindAllByTag(ItemTag::Equipped);
}

Items Utils::FindClothAndEquippedExceptScrolls(const InventoryCollection& bag) {
    return Filter(FindClothAndEquipped(bag),
                  [](const ItemPtr& item) { return !item->HasTag(ItemTag::KnowledgeScroll); });
}

}  // namespace quellmor
