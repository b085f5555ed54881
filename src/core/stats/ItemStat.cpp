/*
 * Adds stat lists by type and scales them by one factor or by a factor for each type. The scaling
 * functions take their list by value, so the caller's list stays as it was.
 */
#include "core/stats/ItemStat.h"

#include "core/util/Collections.h"

namespace quellmor {

ItemStats ItemStat::Add(const ItemStats& a, const ItemStats& b) {
    ItemStats sums;
    const auto add = [&sums](const ItemStat& stat) {
        // Looked up anew for each stat, because emplace_back may move the elements and leave an
        // older pointer dangling.
        ItemStat* sum = Utils::Find(sums, stat.type, &ItemStat::type);
        if (!sum) sum = &sums.emplace_back(ItemStat{stat.type});
        sum->value += stat.value;
    };
    // Attack 5, Health 10 plus Health 3, Defense 2 gives Attack 5, Health 13, Defense 2.
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (i < a.size()) add(a[i]);
        if (i < b.size()) add(b[i]);
    }
    return sums;
}

ItemStats ItemStat::Multiply(float factor, ItemStats stats) {
    for (ItemStat& stat : stats) stat.value *= factor;
    return stats;
}

ItemStats ItemStat::Multiply(const ItemStats& multipliers, ItemStats stats) {
    const auto factors = Utils::AsMap(multipliers, &ItemStat::type, &ItemStat::value);
    for (ItemStat& stat : stats) {
        if (factors.contains(stat.type)) stat.value *= factors.at(stat.type);
    }
    return stats;
}

ItemStats ItemStat::MultiplyStatTypes(float factor, const std::vector<StatType>& types, ItemStats stats) {
    for (ItemStat& stat : stats) {
        if (Utils::Contains(stat.type, types)) stat.value *= factor;
    }
    return stats;
}

}  // namespace quellmor
