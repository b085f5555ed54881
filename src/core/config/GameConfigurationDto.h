#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/ArenaConfiguration.h"
#include "core/config/BattleConfiguration.h"
#include "core/config/ProgressionConfiguration.h"
#include "core/config/RewardConfiguration.h"
#include "core/config/SocialConfiguration.h"
#include "core/souls/SoulConfiguration.h"

namespace quellmor {

/// The tuning values that the publisher can change without a new build. The record is read from the title
/// data at each login and replaces all of them; a field that it lacks becomes zero.
struct GameConfigurationDto {
    static constexpr std::string_view TitleDataKey = "gameConfigurationV16";

    SpeedupConfiguration speedupConfiguration;
    FriendsConfiguration friendsConfiguration;
    int boostersFreeCount = 0;
    std::string wsEndpoint;
    int stageRespawnMaxAdsCount = 0;
    OnlineRewardsConfiguration onlineRewardsConfiguration;
    /// When not empty, the day ("yyyy-MM-dd") that the three-day purchase takes for today.
    std::string currentDayOverride;
    float lootItemDropProbability = 0;
    /// Empty turns the REST calls off.
    std::string gameServiceUrl;
    KnowledgeSearchConfiguration knowledgeSearchConfiguration;
    SoulConfiguration soulConfiguration;
    MobStatsConfiguration bossConfiguration;
    MobStatsConfiguration monsterConfiguration;
    SoulSpeechConfiguration soulSpeechConfiguration;
    bool xSollaSandbox = false;
    bool xSollaInAppBrowserEnabled = false;
    /// Of the advertisement service.
    bool testMode = false;
    float autoCloseTimeOnDeathSec = 0;
    float autoCloseTimeOnLevelUpSec = 0;
    FloatRange offlineTimeRangeSec;
    float restoreEnergyPerKill = 0;
    float characterRespawnTime = 0;
    float waveRestartInterval = 0;
    std::int64_t skillUpgradeBasePrice = 0;
    std::vector<StatUpgradeConfig> statsUpgradeConfigs;
    RouletteSettings rouletteSettings;
    DuelArenaConfiguration duelConfiguration;
    ControlPointArenaConfiguration controlPointConfiguration;
    QUELLMOR_FIELDS(speedupConfiguration, friendsConfiguration, boostersFreeCount, wsEndpoint,
                    stageRespawnMaxAdsCount, onlineRewardsConfiguration, currentDayOverride,
                    lootItemDropProbability, gameServiceUrl, knowledgeSearchConfiguration, soulConfiguration,
                    bossConfiguration, monsterConfiguration, soulSpeechConfiguration, xSollaSandbox,
                    xSollaInAppBrowserEnabled, testMode, autoCloseTimeOnDeathSec, autoCloseTimeOnLevelUpSec,
                    offlineTimeRangeSec, restoreEnergyPerKill, characterRespawnTime, waveRestartInterval,
                    skillUpgradeBasePrice, statsUpgradeConfigs, rouletteSettings, duelConfiguration,
                    controlPointConfiguration)

    /// The remote part of a whole configuration.
    static GameConfigurationDto Of(const GameConfigurationDto& configuration) { return configuration; }
};

}  // namespace quellmor
