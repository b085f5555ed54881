/*
 * Checks what the player can be given or sold: loot, exchanges, rewards for time away and time
 * online, the roulette, boosters and offers. Beyond ranges and item ids, it checks that tables
 * match one another, such as a reward for every grade and day, or enough default rewards for the
 * online intervals. CheckRewards runs the parts in turn, and they go on past a fault, so one run
 * can report many.
 */
#include <fmt/core.h>

#include "core/content/ContentChecks.h"

namespace quellmor {
namespace {

constexpr std::size_t RouletteSlots = 8;
constexpr float DaySeconds = 24 * 60 * 60;

void CheckLoot(const GameConfiguration& configuration, Inspector& check) {
    const LootConfiguration& loot = configuration.lootConfiguration;
    check.Fraction(configuration.lootItemDropProbability);
    check.Positive(loot.baseGoldAmount);
    for (const LootGroup& group : loot.lootGroups) {
        // A group that gives out no items may have weights that sum to 0, or no entries at all.
        if (group.itemsCount > 0) check.Weights(group.items);
    }

    const auto checkChest = [&check](const EquipmentChestWeights& chest) {
        check.Weights(chest.itemWeights);
        for (const ItemWeight& entry : chest.itemWeights) check.ItemId(entry.inventoryItemId);
    };
    checkChest(loot.baseChestWeights);
    std::ranges::for_each(loot.equipmentChestWeights, checkChest);
    check.Unique(loot.equipmentChestWeights, &EquipmentChestWeights::playerClass);
}

void CheckExchange(const GameConfiguration& configuration, Inspector& check) {
    const LootExchangeConfiguration& exchange = configuration.lootExchangeConfiguration;
    check.Unique(exchange.resourceItems);
    for (const std::string& id : exchange.resourceItems) check.ItemId(id);
    for (const ExchangeItemConfiguration& offer : exchange.exchangeConfigurations) check.Reward(offer.rewardItem);

    const auto gradeAndDay = [](const ExchangeItemConfiguration& offer) {
        return std::pair(offer.grade, offer.dayOfWeek);
    };
    // A grade is an index into `resourcesCounts`: with three entries, grades 0, 1 and 2 each need
    // a reward for every day.
    for (int grade = 0; grade < std::ssize(exchange.resourcesCounts); ++grade) {
        const ResourcesCountPerGrade& price = exchange.resourcesCounts[grade];
        check.Positive(price.countPerResource, price.resourcesCount);
        // Repeated resources are reported above, so the list's size is the limit on different
        // ones: with four in the list, a price that asks for five is refused.
        check.Require(price.resourcesCount <= std::ssize(exchange.resourceItems), price.resourcesCount,
                      "there are not that many different resources");
        for (const DayOfWeek day : ValuesOf<DayOfWeek>()) {
            if (!Utils::Find(exchange.exchangeConfigurations, std::pair(grade, day), gradeAndDay))
                check.Report(exchange.exchangeConfigurations,
                             fmt::format("has no reward for grade {} on {}", grade, NameOf(day)));
        }
    }
}

void CheckOfflineRewards(const GameConfiguration& configuration, Inspector& check) {
    const FloatRange& range = configuration.offlineTimeRangeSec;
    check.Ordered(range);
    // Together with Ordered this puts both ends at 0 or more. A range from 0 to 0 would still
    // pass, hence the test below that the maximum is above 0.
    check.NotNegative(range.min);
    // The time away is shown as a time of day, which starts again after 24 hours.
    check.Require(range.max > 0 && range.max < DaySeconds, range.max, "must be above 0 and under 24 hours");

    check.Unique(configuration.offlineRewards, &OfflineReward::type);
    for (const OfflineReward& reward : configuration.offlineRewards) {
        check.NotNegative(reward.countPerHour);
        // These two types need no loot group; any other has to be found in at least one.
        if (reward.type == LootType::GoldBox || reward.type == LootType::Exp) continue;
        const auto dropsIt = [&](const LootGroup& group) {
            return Utils::Find(group.items, reward.type, &LootItem::type) != nullptr;
        };
        check.Require(std::ranges::any_of(configuration.lootConfiguration.lootGroups, dropsIt), reward.type,
                      "only what is in a loot group can be dropped");
    }
}

void CheckOnlineRewards(const GameConfiguration& configuration, Inspector& check) {
    const OnlineRewardsConfiguration& online = configuration.onlineRewardsConfiguration;
    for (const std::int64_t& interval : online.onlineTimeIntervalsMillis) check.Positive(interval);
    // The defaults have to cover the intervals without help from the events: four intervals need
    // at least four defaults, and more are accepted.
    check.AtLeast(online.defaultRewards, online.onlineTimeIntervalsMillis.size());
    for (const ItemCountEntry& reward : online.defaultRewards) check.Reward(reward);
    for (const OnlineRewardEvent& event : online.events) check.Reward(event.reward);
}

void CheckRoulette(const GameConfiguration& configuration, Inspector& check) {
    const RouletteSettings& roulette = configuration.rouletteSettings;
    check.Positive(roulette.spinGemPrice, roulette.freeSpinResetIntervalMillis, roulette.historyMaxLimit);
    // Fewer rewards than slots are let through. An empty wheel is caught by the weights check
    // below, since nothing can be drawn from it.
    if (roulette.rewards.size() > RouletteSlots)
        check.Report(roulette.rewards, fmt::format("the wheel has only {} slots", RouletteSlots));
    check.Unique(roulette.rewards, &RouletteReward::id);
    check.Weights(roulette.rewards);
    for (const RouletteReward& reward : roulette.rewards) check.Positive(reward.amount);
}

void CheckBoosters(const GameConfiguration& configuration, Inspector& check) {
    check.NotNegative(configuration.boostersFreeCount);
    check.Unique(configuration.boosterDefinitions, &BoosterDefinition::type);
    for (const BoosterDefinition& booster : configuration.boosterDefinitions) {
        check.Positive(booster.duration, booster.price);
        check.Require(booster.priceCurrency == GameCurrency::Gold || booster.priceCurrency == GameCurrency::Gem,
                      booster.priceCurrency, "a booster is sold for gold or gems");
        check.Text(booster.localizedNameKey);
        // The description is given one argument, so it may show {0}, while the name may show none.
        check.Text(booster.localizedDescriptionKey, 1);
        check.Picture(booster.iconActive);
        check.Picture(booster.iconDisabled);
    }
}

void CheckTopUp(const FirstTopUpConfig& offer, Inspector& check) {
    for (const ClassInventoryItemReward& reward : offer.classRewards) check.Reward(reward.itemId, reward.itemCount);
    for (const ItemCountEntry& reward : offer.extraRewards) check.Reward(reward);
}

void CheckOffers(const GameConfiguration& configuration, Inspector& check) {
    CheckTopUp(configuration.firstTopUpConfig, check);
    check.Positive(configuration.firstTopUpSettings.requireStage);
    const ThreeDayPurchaseSettings& threeDay = configuration.threeDayPurchaseSettings;
    check.Positive(threeDay.startAtStage, threeDay.eventDurationMillis, threeDay.dayCount);
    // A purchase fills one card a UTC day, so an event shorter than its cards could never be completed.
    check.Require(threeDay.eventDurationMillis >= std::int64_t{threeDay.dayCount - 1} * 86'400'000,
                  threeDay.eventDurationMillis, "is too short for one card a day");
    // A count of 0 or less has been reported already, and a negative one would turn into a huge
    // size.
    if (threeDay.dayCount > 0) check.AtLeast(configuration.threeDayTopUpRewards, std::size_t(threeDay.dayCount));
    for (const ThreeDayTopUpReward& day : configuration.threeDayTopUpRewards) CheckTopUp(day, check);

    constexpr auto PlanTypes = ValuesOf<InvestmentPlanType>();
    check.Unique(configuration.investmentPlans, &InvestmentPlanDefinition::type);
    // The enumeration's first value is passed over and needs no plan.
    check.Covers(configuration.investmentPlans, PlanTypes | std::views::drop(1), &InvestmentPlanDefinition::type);
    // The id is also the field that the fault is placed on, so it has to be the configuration's
    // own string.
    const auto sold = [&](const std::string& id) {
        check.Require(configuration.catalogItemCollection.TryGetStoreItem(id) != nullptr, id,
                      "is not an item of the shop");
    };
    for (const InvestmentPlanDefinition& plan : configuration.investmentPlans) {
        sold(plan.gameStoreItemId);
        check.Positive(plan.perDayValue);
    }
    // Two plans may not be sold through the same shop item.
    check.Unique(configuration.investmentPlans, &InvestmentPlanDefinition::gameStoreItemId);

    const GrowthPlanConfiguration& growth = configuration.growthPlanConfiguration;
    check.Positive(growth.stageStep);
    // The end may be exactly one step away: from stage 10 with a step of 5, 15 passes and 14 does
    // not. The difference is taken in 64 bits, so stages far apart cannot overflow it.
    check.Require(std::int64_t{growth.endStage} - growth.startStage >= growth.stageStep, growth.endStage,
                  "must be at least one step after startStage");
    check.Unique(growth.totalRewards, &ItemCountEntry::itemId);
    for (const ItemCountEntry& reward : growth.totalRewards) check.Reward(reward);
    sold(growth.gameStoreItemId);
}

}  // namespace

void CheckRewards(const GameConfiguration& configuration, Inspector& check) {
    for (const auto part : {CheckLoot, CheckExchange, CheckOfflineRewards, CheckOnlineRewards, CheckRoulette,
                            CheckBoosters, CheckOffers})
        part(configuration, check);
}

}  // namespace quellmor
