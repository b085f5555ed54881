#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/items/ItemEffect.h"
#include "core/items/ItemTypes.h"
#include "core/stats/ItemStat.h"

namespace quellmor {

class Random;
struct Item;
using ItemPtr = std::shared_ptr<Item>;
using Items = std::vector<ItemPtr>;

/// Anything that the player can own or receive. The catalogue holds one template for each id, and every
/// other item is a copy of one. An owned stack is shared, so a view that holds it sees it change.
struct Item {
    std::string id;
    /// Tells owned stacks apart. A copy keeps it and so stands for the same stack.
    std::string uuid;
    std::string spriteId;
    std::string localizedNameKey;
    std::string localizedDescriptionKey;
    int count = 0;
    ItemType itemType{};
    std::string localizedTypeKey;
    std::string icon;
    /// The template's; OfflineGameService::GetItemStats gives those of the owned item.
    ItemStats stats;
    ItemEffect itemEffect;
    /// State such as Equipped is a tag too.
    std::vector<ItemTag> tags;
    Quality quality{};
    int level = 0;
    int starLevel = 0;
    ItemPrice sellPrice;
    QUELLMOR_FIELDS(id, spriteId, localizedNameKey, localizedDescriptionKey, count, itemType, localizedTypeKey,
                    icon, stats, tags, quality, level, starLevel, sellPrice)

    static ItemPtr Of(const Item& item);
    static ItemPtr Of(const Item& item, int count);
    static ItemPtr OfLevel(const Item& item, int level);
    /// A single new item with a uuid of its own.
    static ItemPtr Create(const Item& itemTemplate, Random& random);
    static bool Equals(const Item& a, const Item& b) { return a.uuid == b.uuid; }

    bool HasTag(ItemTag tag) const;
    /// A tag that is already there is not repeated.
    void AddTag(ItemTag tag);
    void RemoveTag(ItemTag tag);
};

/// The saved form of an item. All the rest comes from the catalogue on load.
struct ItemDto {
    std::string id;
    std::string uuid;
    int count = 0;
    std::string itemEffectDefinitionId;
    Quality quality{};
    int level = 0;
    int starLevel = 0;
    std::vector<ItemTag> tags;
    QUELLMOR_FIELDS(id, uuid, count, itemEffectDefinitionId, quality, level, starLevel, tags)

    static ItemDto Of(const Item& item);
};

namespace Utils {

/// Cloth is worn over the equipment, for its look.
inline bool IsCloth(const Item& item) {
    return item.itemType >= ItemType::ClothHelmet && item.itemType <= ItemType::ClothShield;
}

}  // namespace Utils

}  // namespace quellmor
