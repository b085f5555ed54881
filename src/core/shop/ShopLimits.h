#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/items/ItemTypes.h"

namespace quellmor {

struct IntEntry {
    std::string itemId;
    GameCurrency currency{};
    int value = 0;
    QUELLMOR_FIELDS(itemId, currency, value)
};

/// How often each shop item was bought today, counted apart for each currency.
struct ShopLimits {
    std::vector<IntEntry> limits;
    QUELLMOR_FIELDS(limits)

    int GetLimit(std::string_view itemId, GameCurrency currency) const;
    void UpdateLimit(std::string_view itemId, GameCurrency currency, int delta);
};

}  // namespace quellmor
