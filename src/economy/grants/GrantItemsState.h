#pragma once

#include <cstdint>
#include <vector>

#include "core/shop/CatalogItemCollection.h"
#include "platform/base/Reflect.h"

namespace quellmor {

QUELLMOR_ENUM(GrantItemStatus, New, Received);

/// One batch that the operator hands to a player.
struct GrantItemState {
    /// A GrantItemStatus by number. Only Received counts as received: any other number is a new batch, so that
    /// an operator's typo grants rather than hides it.
    std::int32_t status = 0;
    std::vector<GrantItem> grantItems;
    QUELLMOR_FIELDS(status, grantItems)

    bool Received() const { return status == static_cast<std::int32_t>(GrantItemStatus::Received); }
};

/// The record under the account's "GrantItems": the batches in the order they are granted.
struct GrantItemsState {
    std::vector<GrantItemState> grantItemStates;
    QUELLMOR_FIELDS(grantItemStates)
};

}  // namespace quellmor
