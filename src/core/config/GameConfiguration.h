#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/config/GameConfigurationDto.h"
#include "core/config/LootConfiguration.h"
#include "core/config/OfferConfiguration.h"
#include "core/items/InventoryCollection.h"
#include "core/looks/CharacterLook.h"
#include "core/looks/MonsterRig.h"
#include "core/skills/SkillCollection.h"
#include "core/stats/CharacterStats.h"

namespace quellmor {

/// Every tuning value and data definition of the game: the remote values of its base, and those below, which
/// only the content files set. Once they are read nothing but UpdateData writes to it.
struct GameConfiguration : GameConfigurationDto {
    bool saveGameState = false;
    std::vector<ItemEffectIcon> itemEffectIcons;
    std::vector<ItemEffectDefinition> itemEffectDefinitions;
    std::vector<ItemEffectData> itemEffectDataList;
    /// The hero's stats, in the order they are shown.
    std::vector<StatType> stats;
    float enemyBaseExp = 0;
    float bossBaseExp = 0;
    /// Level n takes expB * expQ^(n - 1) experience.
    float expB = 0;
    float expQ = 0;
    /// One for each class, in the order of PlayerClass.
    std::vector<ClassStats> classStats;
    CharacterStats defaultPlayerStats;
    CharacterStats enemyStatsIncrementPerLevel;
    CharacterStats baseEnemyStats;
    CharacterStats bossStatsIncrementPerLevel;
    CharacterStats baseBossStats;
    /// The hero's look, one for each PlayerGender.
    std::vector<std::string> characterTemplates;
    /// The figures of the hero and of the bosses, from content/looks.
    CharacterLooks looks;
    /// The figures of the monsters, from content/monsters: one template for each.
    MonsterRigs monsters;
    std::vector<ClassStringList> initialEquipments;
    bool fxEnabled = false;
    std::vector<InventoryItemConfiguration> inventoryItemSettings;
    /// The catalogue. Its stack limit is that of the player's bag.
    InventoryCollection gameInventoryCollection;
    LootConfiguration lootConfiguration;
    int stageBaseKills = 0;
    int stageBaseKillsMax = 0;
    std::vector<OfflineReward> offlineRewards;
    std::int64_t gemsRespawnPrice = 0;
    FloatRange chanceRange;
    SkillCollection skillCollection;
    std::vector<ItemUpgradeConfig> itemUpgradeConfigs;
    std::vector<ItemUpgradeStatMultiplier> itemUpgradeStatMultipliers;
    /// The booster and premium multipliers are fractions added to 1.
    float boosterExpMultiplier = 0;
    float boosterGoldMultiplier = 0;
    float boosterAttackMultiplier = 0;
    float boosterDefenseMultiplier = 0;
    float boosterHealthMultiplier = 0;
    /// The booster slots of the main screen, in their order.
    std::vector<BoosterDefinition> boosterDefinitions;
    float premiumExpMultiplier = 0;
    float premiumGoldMultiplier = 0;
    float longPressButtonTimeThreshold = 0;
    /// The seconds between repeats.
    float longPressButtonSpeed = 0;
    std::vector<ItemType> inventoryItemSortingOrder;
    std::vector<Quality> inventoryItemQualitySortingOrder;
    std::vector<ClassStatsDefinition> monsterClasses;
    LootExchangeConfiguration lootExchangeConfiguration;
    std::vector<ThreeDayTopUpReward> threeDayTopUpRewards;
    FirstTopUpConfig firstTopUpConfig;
    FirstTopUpSettings firstTopUpSettings;
    ThreeDayPurchaseSettings threeDayPurchaseSettings;
    std::vector<InvestmentPlanDefinition> investmentPlans;
    GrowthPlanConfiguration growthPlanConfiguration;
    std::vector<StatDefinition> statDefinitions;
    std::vector<QualityColor> chatQualityColors;
    std::vector<SystemMessageLocalizedMessage> systemMessageLocalizedMessages;
    PersonalBossConfiguration personalBossConfiguration;
    ItemStats soulBaseStats;
    ItemStats soulStatsIncreasePerLevel;
    /// What the shop sells.
    CatalogItemCollection catalogItemCollection;
    QUELLMOR_FIELDS(wsEndpoint, saveGameState, gameServiceUrl, itemEffectIcons, itemEffectDefinitions,
                    itemEffectDataList, knowledgeSearchConfiguration, bossConfiguration, monsterConfiguration,
                    soulConfiguration, xSollaSandbox, xSollaInAppBrowserEnabled, testMode, autoCloseTimeOnDeathSec,
                    autoCloseTimeOnLevelUpSec, offlineTimeRangeSec, restoreEnergyPerKill, stats,
                    statsUpgradeConfigs, enemyBaseExp, bossBaseExp, expB, expQ, classStats, defaultPlayerStats,
                    characterRespawnTime, enemyStatsIncrementPerLevel, baseEnemyStats, bossStatsIncrementPerLevel,
                    baseBossStats, waveRestartInterval, characterTemplates, looks, monsters, initialEquipments,
                    fxEnabled, inventoryItemSettings, gameInventoryCollection, boostersFreeCount, lootConfiguration,
                    stageBaseKills, stageBaseKillsMax, offlineRewards, gemsRespawnPrice, stageRespawnMaxAdsCount,
                    chanceRange, skillUpgradeBasePrice, skillCollection, itemUpgradeConfigs,
                    itemUpgradeStatMultipliers, boosterExpMultiplier, boosterGoldMultiplier,
                    boosterAttackMultiplier, boosterDefenseMultiplier, boosterHealthMultiplier, boosterDefinitions,
                    premiumExpMultiplier, premiumGoldMultiplier, longPressButtonTimeThreshold, longPressButtonSpeed,
                    inventoryItemSortingOrder, inventoryItemQualitySortingOrder, rouletteSettings,
                    duelConfiguration, controlPointConfiguration, soulSpeechConfiguration, monsterClasses,
                    lootExchangeConfiguration, lootItemDropProbability, threeDayTopUpRewards, firstTopUpConfig,
                    firstTopUpSettings, threeDayPurchaseSettings, currentDayOverride, investmentPlans,
                    growthPlanConfiguration, onlineRewardsConfiguration, friendsConfiguration, speedupConfiguration,
                    statDefinitions, chatQualityColors, systemMessageLocalizedMessages, personalBossConfiguration,
                    soulBaseStats, soulStatsIncreasePerLevel, catalogItemCollection)

    void UpdateData(GameConfigurationDto remote);

    // These four throw when the content has no such entry.
    const ItemUpgradeConfig& GetItemUpgradeConfig(const Item& item) const;
    const ClassStats& FindClassStats(PlayerClass playerClass) const;
    const InventoryItemConfiguration& FindInventoryItemConfiguration(Quality quality) const;
    const StatDefinition& FindStatDefinition(StatType type) const;

    /// 1 for a stat that has none.
    float GetItemUpgradeStatMultiplier(StatType type) const;
    /// The key of the message's text, or an empty text.
    std::string GetChatMessageLocalizedType(SystemMessageType type) const;
    /// Grey for a quality that has none.
    std::string GetChatQualityColor(Quality quality) const;
    /// Those of the stats that have a definition, and so can be shown.
    ItemStats OfStats(const std::vector<ItemStatDto>& records) const;
};

}  // namespace quellmor
