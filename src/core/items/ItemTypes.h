/*
 * An item's single ItemType decides whether an award lands in a balance or in the bag, while its
 * ItemTags are marks that the rules test and add one by one. The small records below pair an
 * amount or a count with a currency or an item id, and list their fields through QUELLMOR_FIELDS.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/Reflect.h"

namespace quellmor {

// Saves and messages hold these by number, so new values go at the end.
QUELLMOR_ENUM(ItemType, LightArmor, MediumArmor, HeavyArmor, LightHelmet, MediumHelmet, HeavyHelmet, Dagger, Sword,
              Axe, Hammer, Shield, Bow, Wand, Food, Necklace, Ring, Potion, Rest, Currency, KnowledgeExperience,
              Knowledge, LootItem, CurrencyGold, CurrencyEmblemPoints, CurrencyGems, CurrencyArenaCoins,
              ClothHelmet, ClothBody, ClothSword, ClothAxe, ClothBow, ClothWand, ClothHammer, ClothShield);
QUELLMOR_ENUM(ItemTag, Stackable, Equipment, ClassNone, ClassWarrior, ClassPaladin, ClassArcher, ClassWizard,
              ClassAssassin, MultiSlot, Weapon, Equipped, Usable, Sellable, Currency, KnowledgeScroll,
              KnowledgeExperience, Slot_0, Slot_1, Slot_2, Slot_3, Slot_4, Slot_5, StarHolder, Jewelry,
              InventoryIgnore);
// The order is a ladder: fusion adds one to the number to reach the next quality, so a value put
// in between changes what fusing yields.
QUELLMOR_ENUM(Quality, None, Common, Uncommon, Rare, Epic, Legendary);
// Ads has no balance behind it, so TryConsumeCurrency refuses it.
QUELLMOR_ENUM(GameCurrency, Ads, Gold, Gem, ArenaCoins);

struct ItemPrice {
    std::int64_t amount = 0;
    GameCurrency currency{};
    QUELLMOR_FIELDS(amount, currency)
};

struct ItemCountEntry {
    std::string itemId;
    int itemCount = 0;
    QUELLMOR_FIELDS(itemId, itemCount)
};

/// The item and count of a gift between friends.
struct InventoryItemReward {
    std::string id;
    int count = 0;
    QUELLMOR_FIELDS(id, count)
};

}  // namespace quellmor
