/*
 * Checks two shop lookups: purchase counts kept apart for each pair of item and currency, and the
 * way from an item to its store product through a table of store ids.
 */
#include <optional>

#include <gtest/gtest.h>

#include "core/shop/CatalogItemCollection.h"
#include "core/shop/ShopLimits.h"

namespace quellmor {
namespace {

TEST(ShopLimits, CountEachItemAndCurrencyApart) {
    ShopLimits limits;
    limits.UpdateLimit("Potion", GameCurrency::Gold, 1);
    limits.UpdateLimit("Potion", GameCurrency::Gem, 1);
    limits.UpdateLimit("Potion", GameCurrency::Gold, 1);
    EXPECT_EQ(limits.GetLimit("Potion", GameCurrency::Gold), 2);
    EXPECT_EQ(limits.GetLimit("Potion", GameCurrency::Gem), 1);
    EXPECT_EQ(limits.GetLimit("Key", GameCurrency::Gold), 0);
    // Asking for Key above must not insert a counter, so the two Potion entries are still alone.
    EXPECT_EQ(limits.limits.size(), 2);
}

TEST(CatalogItemCollection, TheStoreIsAskedForMappedItemsOnly) {
    const CatalogItemCollection catalogue{
        .googlePlayProductIdMapping = {{"old.gems", "Gems"}, {"new.gems", "Gems"}}};
    const auto findProduct = [](const std::string& storeId) { return std::optional(storeId); };
    // Both ids map to Gems and the finder accepts either, so the result shows that new.gems,
    // listed last, wins.
    EXPECT_EQ(catalogue.TryGetGooglePlayProduct("Gems", findProduct), "new.gems");
    EXPECT_EQ(catalogue.TryGetGooglePlayProduct("Potion", findProduct), std::nullopt);
}

}  // namespace
}  // namespace quellmor
