/*
 * Both lookups take the last match in a vector and return a pointer into it, so a result holds
 * only until that vector changes.
 */
#include "core/shop/CatalogItemCollection.h"

#include "core/util/Collections.h"

namespace quellmor {

const GameStoreItem* CatalogItemCollection::TryGetStoreItem(std::string_view id) const {
    return Utils::FindLast(items, id, &GameStoreItem::id);
}

const StoreIdEntry* CatalogItemCollection::FindMapping(std::string_view catalogItemId) const {
    return Utils::FindLast(googlePlayProductIdMapping, catalogItemId, &StoreIdEntry::catalogItemId);
}

}  // namespace quellmor
