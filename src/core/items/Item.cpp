/*
 * Copies items, creates new ones from templates, keeps their tags free of repeats and reduces an
 * item to its saved form.
 */
#include "core/items/Item.h"

#include "core/util/Collections.h"
#include "platform/base/Random.h"

namespace quellmor {

ItemPtr Item::Of(const Item& item) {
    return std::make_shared<Item>(item);
}

ItemPtr Item::Of(const Item& item, int count) {
    ItemPtr copy = Of(item);
    copy->count = count;
    return copy;
}

ItemPtr Item::OfLevel(const Item& item, int level) {
    ItemPtr copy = Of(item);
    copy->level = level;
    return copy;
}

ItemPtr Item::Create(const Item& itemTemplate, Random& random) {
    ItemPtr item = Of(itemTemplate, 1);
    // The copy still carries the template's uuid, so it must be replaced before the item can count
    // as a stack of its own.
    item->uuid = random.NextUuid();
    return item;
}

bool Item::HasTag(ItemTag tag) const {
    return Utils::Contains(tag, tags);
}

void Item::AddTag(ItemTag tag) {
    if (!HasTag(tag)) tags.push_back(tag);
}

void Item::RemoveTag(ItemTag tag) {
    std::erase(tags, tag);
}

ItemDto ItemDto::Of(const Item& item) {
    // The values are matched to the fields of ItemDto by position, so both orders must change
    // together.
    return {item.id,      item.uuid,  item.count,     item.itemEffect.Id(),
            item.quality, item.level, item.starLevel, item.tags};
}

}  // namespace quellmor
