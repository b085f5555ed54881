#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/items/ItemTypes.h"

namespace quellmor {

QUELLMOR_ENUM(GameStoreItemType, Premium, Gems, PotionPacks, RankPointPacks, SoulShop, InvestmentPlan);
QUELLMOR_ENUM(GameStoreItemTag, RealCurrencyItem);
QUELLMOR_ENUM(GrantItemType, PremiumTimeSec, GemAmount, Item, ArenaPoints);

/// One thing that a purchase, a quest or a batch from the server hands to the player.
struct GrantItem {
    GrantItemType type{};
    std::string itemId;
    float value = 0;
    Quality quality{};
    QUELLMOR_FIELDS(type, itemId, value, quality)
};

struct GameStoreItem {
    std::string id;
    GameStoreItemType type{};
    std::string icon;
    bool batchPurchase = false;
    int adsLimit = 0;
    float goldPrice = 0;
    int goldPurchaseLimit = 0;
    float gemPrice = 0;
    int gemPurchaseLimit = 0;
    float currencyPrice = 0;
    std::string currency;
    std::string localizedNameKey;
    std::string localizedDescriptionKey;
    std::string benefitLocalizedKey;
    std::vector<GameStoreItemTag> tags;
    std::vector<GrantItem> grantItems;
    QUELLMOR_FIELDS(id, type, icon, batchPurchase, adsLimit, goldPrice, goldPurchaseLimit, gemPrice,
                    gemPurchaseLimit, currencyPrice, currency, localizedNameKey, localizedDescriptionKey,
                    benefitLocalizedKey, tags, grantItems)
};

struct StoreIdEntry {
    std::string storeId;
    std::string catalogItemId;
    QUELLMOR_FIELDS(storeId, catalogItemId)
};

/// What the shop sells, and under which product the store knows each real-money item. Of two entries
/// with one id the later counts.
struct CatalogItemCollection {
    std::vector<GameStoreItem> items;
    std::vector<StoreIdEntry> googlePlayProductIdMapping;
    QUELLMOR_FIELDS(items, googlePlayProductIdMapping)

    const GameStoreItem* TryGetStoreItem(std::string_view id) const;

    /// What findProduct(storeId) answers, a pointer or an optional; an empty one for an unmapped item.
    template <class FindProduct>
    std::invoke_result_t<FindProduct, const std::string&> TryGetGooglePlayProduct(std::string_view catalogItemId,
                                                                                  FindProduct findProduct) const {
        if (const StoreIdEntry* mapping = FindMapping(catalogItemId)) return findProduct(mapping->storeId);
        return {};
    }

private:
    const StoreIdEntry* FindMapping(std::string_view catalogItemId) const;
};

}  // namespace quellmor
