#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/shop/CatalogItemCollection.h"

namespace quellmor {

/// Whether the item is sold for real money, which is what the paid offers count.
inline bool IsRealMoneyItem(const GameStoreItem& item) {
    return std::ranges::find(item.tags, GameStoreItemTag::RealCurrencyItem) != item.tags.end();
}

/// Whether one of the ids names a real-money item of the catalogue. Ids that it no longer sells count for nothing.
inline bool IsAnyRealMoneyItem(const CatalogItemCollection& catalogue, const std::vector<std::string>& ids) {
    return std::ranges::any_of(ids, [&catalogue](const std::string& id) {
        const GameStoreItem* item = catalogue.TryGetStoreItem(id);
        return item && IsRealMoneyItem(*item);
    });
}

}  // namespace quellmor
