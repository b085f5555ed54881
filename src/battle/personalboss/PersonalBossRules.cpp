/*
 * Holds the arithmetic of the boss fight, apart from its window. Record builds up a tally blow by
 * blow, and SettleFight turns it into gold, a new health share and, on a kill, a reward and a
 * higher level. The functions work on what is passed in, and SettleFight is the one that changes
 * the saved boss.
 */
#include "battle/personalboss/PersonalBossRules.h"

#include <algorithm>
#include <limits>

#include "platform/base/Numbers.h"

namespace quellmor {

ItemStats PersonalBossStats(const PersonalBossConfiguration& configuration, int level) {
    const float term = Utils::GetNValue(configuration.statsProgression, level);
    const ItemStats factors = ItemStat::Multiply(term, configuration.statsPerLevelMultiplier);
    return ItemStat::Multiply(factors, configuration.baseBossStats);
}

void FightTally::Record(float damage, float health, float maxHealth) {
    // A blow of 50 on 30 health counts as 30 and leaves 0.
    totalDamage += std::min(damage, health);
    bossHealth = std::max(health - damage, 0.0f);
    bossMaxHealth = maxHealth;
}

std::int64_t GoldForDamage(double damage, std::int64_t goldPerDamage) {
    // 12.7 damage at 3 gold each is 38.1, which pays 38.
    return Saturate<std::int64_t>(damage * static_cast<double>(goldPerDamage));
}

Items CurrencyItems(const InventoryCollection& catalogue, std::string_view id, std::int64_t amount,
                    Random& random) {
    constexpr std::int64_t MostInOne = std::numeric_limits<int>::max();
    Items items;
    // An amount of zero or less yields no items.
    while (amount > 0) {
        const std::int64_t part = std::min(amount, MostInOne);
        items.push_back(catalogue.Create(id, part, random));
        amount -= part;
    }
    return items;
}

Items SettleFight(PersonalBossState& boss, const FightTally& tally, const PersonalBossConfiguration& configuration,
                  const InventoryCollection& catalogue, Random& random) {
    // The check also avoids dividing by a maximum of zero; 300 left of 1200 is stored as 0.25.
    if (tally.Struck()) boss.bossHealthPercentage = tally.bossHealth / tally.bossMaxHealth;
    Items rewards =
        CurrencyItems(catalogue, configuration.goldInventoryItemId,
                      GoldForDamage(tally.totalDamage, configuration.goldAmountDamageMultiplier), random);
    if (tally.Killed()) {
        const RewardItem& reward = configuration.killReward;
        rewards.push_back(catalogue.Create(reward.inventoryItemId, reward.count, random));
        boss.level = SaturatingAdd(boss.level, 1);
        // Replaces the share written above, so the stronger boss starts whole.
        boss.bossHealthPercentage = 1;
    }
    return rewards;
}

}  // namespace quellmor
