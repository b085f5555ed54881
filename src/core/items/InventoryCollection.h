#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/items/Item.h"

namespace quellmor {

struct GameConfiguration;
struct InventoryCollectionDto;

/// An ordered list of item stacks. The catalogue of templates is one, the player's bag another; the bag is
/// changed through the rules service, which announces each change. Finds return the live stacks, not copies.
struct InventoryCollection {
    static constexpr std::string_view GoldInventoryItem = "GoldInventoryItem";
    static constexpr std::string_view GemInventoryItem = "GemInventoryItem";

    /// A stack is topped up no further than this; a new stack takes whatever is left over.
    int itemStackLimit = 9999;
    Items items;
    QUELLMOR_FIELDS(itemStackLimit)

    /// Throws unless exactly one entry has the id.
    const Item& GetTemplate(std::string_view id) const;
    /// A new item from the template of that id. A count beyond 32 bits saturates.
    ItemPtr Create(std::string_view id, std::int64_t count, Random& random) const;
    ItemPtr Create(std::string_view id, Random& random) const { return Create(id, 1, random); }
    ItemPtr AsGoldItem(std::int64_t amount, Random& random) const {
        return Create(GoldInventoryItem, amount, random);
    }
    ItemPtr AsGemItem(std::int64_t amount, Random& random) const {
        return Create(GemInventoryItem, amount, random);
    }

    /// The first such stack, or none.
    ItemPtr TryFindByTag(ItemTag tag) const;
    ItemPtr FindByUuid(std::string_view uuid) const;
    Items FindAllByTag(ItemTag tag) const;
    Items FindAllByType(ItemType type) const;
    Items FindById(std::string_view id) const;

    int GetItemsCount(std::string_view id) const;
    static int GetItemsCount(const Items& stacks);
    /// A copy of the first stack that holds the units of all of them; none for an empty list.
    static ItemPtr Count(const Items& stacks);

    /// Tops up the stacks of a stackable item, and keeps the item itself for what is left of it.
    /// Returns the stacks that were touched.
    Items AddItem(ItemPtr item);
    /// Takes the item's count from the stack with its uuid. Returns the item, or nothing without such a stack.
    Items RemoveItem(ItemPtr item);
    /// Takes up to that many units from the stacks in order. Returns copies that hold what each one gave.
    Items RemoveItem(std::string_view itemId, int count);

    /// Rebuilds the saved stacks from the catalogue. Throws, and changes nothing, when one cannot be rebuilt.
    void Read(const InventoryCollectionDto& saved, const GameConfiguration& configuration);
};

namespace Utils {

/// What the hero wears, cloth and scrolls included, in the order of the bag.
Items FindClothAndEquipped(const InventoryCollection& bag);
Items FindClothAndEquippedExceptScrolls(const InventoryCollection& bag);

}  // namespace Utils

struct InventoryCollectionDto {
    std::vector<ItemDto> items;
    QUELLMOR_FIELDS(items)

    static InventoryCollectionDto Of(const InventoryCollection& collection);
};

}  // namespace quellmor
