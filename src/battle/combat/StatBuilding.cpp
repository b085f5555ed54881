/*
 * Builds the stats that fighters enter battle with. The hero's are gathered in a map from class,
 * level, upgrades, skills, items and soul, and the same map yields the hero's power. Mobs and
 * bosses share one formula that scales a class definition with the stage, each with its own
 * configuration. Percentage stats act on the sum gathered before them, so the order of the sources
 * matters. The finished CharacterStats are raised in an event before they are returned.
 */
#include <stdexcept>

#include "core/rules/OfflineGameService.h"
#include "core/util/RandomChoice.h"

namespace quellmor {
namespace {

// Each absolute stat beside the percentage stat that raises it.
constexpr std::array RelativeStats{std::pair{StatType::Attack, StatType::AttackRelative},
                                   std::pair{StatType::Defense, StatType::DefenseRelative},
                                   std::pair{StatType::Health, StatType::HealthRelative}};

std::map<StatType, float> ByType(const ItemStats& stats) {
    std::map<StatType, float> map;
    for (const ItemStat& stat : stats) {
        // A stat listed twice is refused, since emplace would keep the first value and silently
        // drop the second.
        if (!map.emplace(stat.type, stat.value).second)
            throw std::invalid_argument("The stat " + std::string(NameOf(stat.type)) + " is listed twice");
    }
    return map;
}

void AddAll(const ItemStats& stats, OfflineGameService::StatMap& map) {
    // A stat that the map lacks starts at zero, so a source may bring stats that were not there
    // before.
    for (const ItemStat& stat : stats) map[stat.type] += stat.value;
}

}  // namespace

OfflineGameService::StatMap OfflineGameService::GetPlayerHeroStats() const {
    // The class value counts from 1 here, the table from 0. An index outside the table throws.
    const ClassStats& classStats =
        gameConfiguration.classStats.at(static_cast<std::size_t>(gameState.playerClass) - 1);
    const std::map<StatType, float> base = ByType(classStats.baseStats);
    const std::map<StatType, float> delta = ByType(classStats.deltaStats);
    std::map<StatType, float> upgrades;
    for (const StatUpgradeConfig& config : gameConfiguration.statsUpgradeConfigs) {
        if (!upgrades.emplace(config.statType, config.valuePerLevel).second)
            throw std::invalid_argument("Two upgrades of one stat");
    }

    std::map<StatType, float> bought;
    for (const HeroStatState& state : gameState.heroStatStates) {
        // Level 1 means nothing bought yet: at 5 per level, level 4 gives 15. A hero stat without
        // an upgrade configuration throws.
        const float gain = upgrades.at(state.type) * static_cast<float>(state.level - 1);
        if (!bought.emplace(state.type, gain).second) throw std::invalid_argument("Two levels of one hero stat");
    }

    StatMap map;
    // Each configured stat gets an entry, even at zero. Class growth counts from level 1 as well,
    // so a hero of that level has the base values alone.
    for (const StatType type : gameConfiguration.stats) {
        float value = base.contains(type) ? base.at(type) : 0;
        if (delta.contains(type)) value += delta.at(type) * static_cast<float>(gameState.playerLevel - 1);
        if (bought.contains(type)) value += bought.at(type);
        if (!map.emplace(type, value).second) throw std::invalid_argument("A stat is shown twice");
    }

    for (const SkillState& state : gameState.skillStates)
        AddAll(gameConfiguration.skillCollection.FindSkillStats(state), map);
    for (const ItemPtr& item : gameState.playerInventoryCollection.items) {
        // Cloth adds its own stats without a test for Equipped; other items must be equipped and
        // count through GetItemStats.
        if (Utils::IsCloth(*item)) {
            AddAll(item->stats, map);
        } else if (item->HasTag(ItemTag::Equipped)) {
            AddAll(GetItemStats(*item), map);
        }
    }
    // The percentages raise what has been gathered so far, and the soul's stats join afterwards
    // unraised. An attack of 200 with 10 percent becomes 220, and 30 from the soul make it 250;
    // added first, they would make it 253.
    for (const auto& [absolute, relative] : RelativeStats) ApplyRelativeStat(absolute, relative, map);
    AddAll(gameState.soulData.GetSoulCalculatedInfo(gameConfiguration).stats, map);
    return map;
}

float OfflineGameService::Get(StatType type, const StatMap& stats, float fallback) {
    const auto found = stats.find(type);
    return found == stats.end() ? fallback : found->second;
}

void OfflineGameService::ApplyRelativeStat(StatType absolute, StatType relative, StatMap& stats) {
    const auto percent = stats.find(relative);
    const auto value = stats.find(absolute);
    // A percentage of zero or less changes nothing, and a missing absolute stat is not created. At
    // 25 percent, 80 becomes 100.
    if (percent == stats.end() || percent->second <= 0 || value == stats.end()) return;
    value->second *= (percent->second + 100) / 100;
}

float OfflineGameService::GetPlayerHeroPower() const {
    const StatMap stats = GetPlayerHeroStats();
    const auto g = [&](StatType type) { return GetStatValue(type, stats); };
    using enum StatType;
    // One point of any of these six chances weighs as much as 25 points of attack, defense or
    // health.
    return g(Attack) + g(Defense) + g(Health) +
           25 * (g(CritChance) + g(BlockChance) + g(EvasionChance) + g(HitChance) + g(CritProtect) +
                 g(BlockPiercing));
}

CharacterStats OfflineGameService::CreatePlayerStats() {
    const StatMap m = GetPlayerHeroStats();
    // Works on a clone, so the configured defaults stay unchanged for the next call. Fields that
    // are not set below keep their default.
    CharacterStats s = CharacterStats::Clone(gameConfiguration.defaultPlayerStats);
    s.effects.clear();
    s.effectTriggers.clear();
    for (const ItemPtr& item : gameState.playerInventoryCollection.items) {
        if (item->itemType == ItemType::Knowledge && item->HasTag(ItemTag::Equipped))
            s.effectTriggers.push_back(item->itemEffect.GetEffectTrigger(item->level));
    }

    using enum StatType;
    // These three have to be in the map, or at throws. The chances fall back to zero, attack speed
    // and radius to the defaults.
    s.attack = m.at(Attack);
    s.defense = m.at(Defense);
    s.health = m.at(Health);
    s.blockChance = Get(BlockChance, m, 0);
    s.blockPiercing = Get(BlockPiercing, m, 0);
    s.critChance = Get(CritChance, m, 0);
    s.critProtect = Get(CritProtect, m, 0);
    s.evasionChance = Get(EvasionChance, m, 0);
    s.hitChance = Get(HitChance, m, 0);
    s.attackSpeed = Get(AttackSpeed, m, s.attackSpeed);
    s.attackRadius = Get(AttackDistance, m, s.attackRadius);
    s.playerClass = gameState.playerClass;
    s.maxHealth = s.health;

    const std::int64_t now = Now();
    for (const BoosterState& booster : gameState.boosterStates) {
        if (!GameState::IsActiveBooster(booster, now)) continue;
        if (booster.type == BoosterType::Attack) s.attackMultiplier += gameConfiguration.boosterAttackMultiplier;
        if (booster.type == BoosterType::Defense) s.defenseMultiplier += gameConfiguration.boosterDefenseMultiplier;
        if (booster.type == BoosterType::Health) s.healthMultiplier += gameConfiguration.boosterHealthMultiplier;
    }
    // The attack and defense multipliers wait for the damage formula, but health is multiplied
    // here. A later effect therefore only rescales it by the change of the multiplier.
    s.health *= s.healthMultiplier;
    s.maxHealth *= s.healthMultiplier;
    OnPlayerStatsCreated.Raise(s);
    return s;
}

namespace {

constexpr std::array CoreStats{StatType::Attack, StatType::Defense, StatType::Health};

CharacterStats MobStats(const ClassStatsDefinition& definition, const MobStatsConfiguration& cfg, int stage) {
    const float n = static_cast<float>(stage - 1);
    const std::vector<StatType> core(CoreStats.begin(), CoreStats.end());
    // The factor grows with each stage, not in jumps, because n is a float. With a base multiplier
    // of 1, an increment of 10 and 0.5 per step, stage 21 gives 1 + 20 / 10 * 0.5 = 2.
    const float k =
        cfg.baseStatsMultiplier + (n / cfg.stageCountMultiplierIncrement) * cfg.baseStatsMultiplierPerNStages;
    const ItemStats base = ItemStat::MultiplyStatTypes(k, core, definition.baseStats);
    // The growth is taken n times, so it adds nothing at stage 1.
    const ItemStats growth =
        ItemStat::MultiplyStatTypes(cfg.deltaStatsMultiplier, core, ItemStat::Multiply(n, definition.deltaStats));
    return CharacterStats::Of(ItemStat::Add(base, growth));
}

// Replaces speed and reach with those of a common base, whatever the class definition gave.
void TakePace(const CharacterStats& from, CharacterStats& stats) {
    stats.attackSpeed = from.attackSpeed;
    stats.attackRadius = from.attackRadius;
    stats.movementSpeed = from.movementSpeed;
}

}  // namespace

CharacterStats OfflineGameService::CreateEnemyStats() {
    const auto& classes = gameConfiguration.monsterClasses;
    const int drawn = Utils::GetRandomValue(Range{0, static_cast<int>(classes.size())}, GetRandom());
    CharacterStats s = MobStats(classes.at(static_cast<std::size_t>(drawn)), gameConfiguration.monsterConfiguration,
                                gameState.stage);
    s.playerClass = PlayerClass::None;
    s.playerType = PlayerType::Mob;
    TakePace(gameConfiguration.baseEnemyStats, s);
    // Raised last, so that listeners find the class, the type and the pace already set.
    OnEnemyStatsCreated.Raise(s);
    return s;
}

CharacterStats OfflineGameService::CreateBossStats() {
    const auto& classes = gameConfiguration.monsterClasses;
    // Bosses follow the order of the list and start over at its end: with 4 classes, stage 5 gives
    // index 0 again. The list must not be empty, as its size is the divisor, and stages count from
    // 1.
    const auto index = static_cast<std::size_t>(gameState.stage - 1) % classes.size();
    CharacterStats s = MobStats(classes.at(index), gameConfiguration.bossConfiguration, gameState.stage);
    s.playerClass = PlayerClass::None;
    s.playerType = PlayerType::Boss;
    TakePace(gameConfiguration.baseBossStats, s);
    OnBossStatsCreated.Raise(s);
    return s;
}

}  // namespace quellmor
