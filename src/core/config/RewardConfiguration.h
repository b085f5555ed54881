/*
 * Records for rewards that come from time, spins, boosters and quests. The online, roulette and
 * speed-up settings belong to the remote values that each login replaces, while offline rewards
 * and booster definitions come from the content files alone. A member counts as a field only when
 * its QUELLMOR_FIELDS list names it, so both must change together.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/config/LootConfiguration.h"
#include "core/shop/CatalogItemCollection.h"

namespace quellmor {

QUELLMOR_ENUM(RouletteRewardType, Gold, Gem);
// Each type has its own multiplier in GameConfiguration, a fraction added to 1: 0.5 there means
// 1.5 times.
QUELLMOR_ENUM(BoosterType, Gold, Exp, Attack, Defense, Health);
QUELLMOR_ENUM(QuestStatus, New, Completed, Awarded);

// The rate is a float, so it can be below one an hour: 0.5 stands for one in two hours.
struct OfflineReward {
    LootType type{};
    float countPerHour = 0;
    bool multiplyStage = false;
    QUELLMOR_FIELDS(type, countPerHour, multiplyStage)
};

struct OnlineRewardEvent {
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
    int rewardIndex = 0;
    ItemCountEntry reward;
    QUELLMOR_FIELDS(startTime, endTime, rewardIndex, reward)
};

// Remote: when the record at login lacks this field, all three lists end up empty.
struct OnlineRewardsConfiguration {
    std::vector<std::int64_t> onlineTimeIntervalsMillis;
    std::vector<ItemCountEntry> defaultRewards;
    std::vector<OnlineRewardEvent> events;
    QUELLMOR_FIELDS(onlineTimeIntervalsMillis, defaultRewards, events)
};

struct RouletteReward {
    std::string id;
    RouletteRewardType type{};
    Quality quality{};
    std::int64_t amount = 0;
    int weight = 0;
    bool isStageMultiplier = false;
    QUELLMOR_FIELDS(id, type, quality, amount, weight, isStageMultiplier)
};

// Also remote, so after a login whose record lacks it the prices are zero and there are no rewards
// to draw from.
struct RouletteSettings {
    std::int64_t spinGemPrice = 0;
    std::int64_t freeSpinResetIntervalMillis = 0;
    int historyMaxLimit = 0;
    std::vector<RouletteReward> rewards;
    QUELLMOR_FIELDS(spinGemPrice, freeSpinResetIntervalMillis, historyMaxLimit, rewards)
};

struct SpeedupItem {
    std::string id;
    std::int64_t time = 0;
    QUELLMOR_FIELDS(id, time)
};

struct SpeedupConfiguration {
    std::vector<SpeedupItem> items;
    QUELLMOR_FIELDS(items)
};

struct BoosterDefinition {
    BoosterType type{};
    std::string localizedNameKey;
    std::string localizedDescriptionKey;
    std::int64_t duration = 0;
    std::int64_t price = 0;
    GameCurrency priceCurrency{};
    bool isStageMultiplied = false;
    std::string iconActive;
    std::string iconDisabled;
    QUELLMOR_FIELDS(type, localizedNameKey, localizedDescriptionKey, duration, price, priceCurrency,
                    isStageMultiplied, iconActive, iconDisabled)
};

struct QuestDefinition {
    std::string id;
    std::string descriptionLocalizedKey;
    std::string aimLocalizedKey;
    std::string iconSprite;
    GrantItem grantItem;
    int maxProgress = 0;
    QUELLMOR_FIELDS(id, descriptionLocalizedKey, aimLocalizedKey, iconSprite, grantItem, maxProgress)

    /// Every quest is as likely to be drawn as any other.
    int GetWeight() const { return 1; }
};

// Ties a picture to one status; a default-made entry stands for New, the first of them.
struct FrameSprite {
    QuestStatus status{};
    std::string sprite;
    QUELLMOR_FIELDS(status, sprite)
};

struct QuestCollection {
    int maxQuests = 0;
    std::vector<FrameSprite> frameSprites;
    std::vector<QuestDefinition> definitions;
    QUELLMOR_FIELDS(maxQuests, frameSprites, definitions)
};

}  // namespace quellmor
