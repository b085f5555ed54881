/*
 * Keeps purchase counts in a flat list keyed by item id and currency together. A pair without an
 * entry counts as 0 and gets its entry on the first update.
 */
#include "core/shop/ShopLimits.h"

#include "core/text/Blank.h"
#include "core/util/Collections.h"
#include "platform/base/Numbers.h"

namespace quellmor {
namespace {

// The deduced list type lets the const reader and the writer share one search.
auto* GetEntry(auto& limits, std::string_view itemId, GameCurrency currency) {
    return Utils::Find(limits, std::pair(itemId, currency), [](const IntEntry& entry) {
        return std::pair(std::string_view(entry.itemId), entry.currency);
    });
}

}  // namespace

int ShopLimits::GetLimit(std::string_view itemId, GameCurrency currency) const {
    const IntEntry* entry = Utils::IsEmpty(itemId) ? nullptr : GetEntry(limits, itemId, currency);
    return entry ? entry->value : 0;
}

void ShopLimits::UpdateLimit(std::string_view itemId, GameCurrency currency, int delta) {
    IntEntry* entry = GetEntry(limits, itemId, currency);
    // A new entry starts at 0, so the delta becomes its first count.
    if (!entry) entry = &limits.emplace_back(IntEntry{std::string(itemId), currency});
    entry->value = SaturatingAdd(entry->value, delta);
}

}  // namespace quellmor
