/*
 * Checks the part of the configuration that fights depend on: stats, hero, looks, skills, monsters
 * and stages. CheckBattle hands the same configuration and Inspector to one function for each
 * subject, and they share CheckFighterStats and CheckPace. Nothing stops at the first fault; the
 * Inspector gathers them, so a later check must cope with values that an earlier one has already
 * refused.
 */
#include <fmt/core.h>

#include "core/content/ContentChecks.h"

namespace quellmor {
namespace {

constexpr auto AllClasses = ValuesOf<PlayerClass>();
// Relies on None being the first value of PlayerClass; dropping it leaves Warrior to Assassin.
constexpr auto HeroClasses = AllClasses | std::views::drop(1);
constexpr std::array CoreStats{StatType::Attack, StatType::Defense, StatType::Health};

// The lists build on one another: every StatType needs a definition, the shown stats must include
// the core ones, and each shown stat needs an upgrade entry. With a fourth stat shown beside
// Attack, Defense and Health, four upgrade entries are needed.
void CheckStats(const GameConfiguration& configuration, Inspector& check) {
    check.Unique(configuration.statDefinitions, &StatDefinition::type);
    check.Covers(configuration.statDefinitions, ValuesOf<StatType>(), &StatDefinition::type);
    for (const StatDefinition& definition : configuration.statDefinitions) {
        check.Text(definition.localizedKey);
        check.Picture(definition.icon);
    }

    check.Unique(configuration.stats);
    check.Covers(configuration.stats, CoreStats);
    check.Unique(configuration.statsUpgradeConfigs, &StatUpgradeConfig::statType);
    check.Covers(configuration.statsUpgradeConfigs, configuration.stats, &StatUpgradeConfig::statType);
    for (const StatUpgradeConfig& upgrade : configuration.statsUpgradeConfigs)
        check.Positive(upgrade.pricePerLevel, upgrade.valuePerLevel);
}

void CheckFighterStats(const ItemStats& baseStats, const ItemStats& growth, Inspector& check) {
    check.Unique(baseStats, &ItemStat::type);
    check.Unique(growth, &ItemStat::type);
    // Find gives null when the stat is absent, so the pointer is tested before its value. Growth
    // needs no Health entry.
    const ItemStat* health = Utils::Find(baseStats, StatType::Health, &ItemStat::type);
    check.Require(health && health->value > 0, baseStats, "needs Health above 0");
}

// Shared by the hero, the enemies and the bosses. A movement speed of 0 would leave a fighter
// standing still.
void CheckPace(const CharacterStats& stats, Inspector& check) {
    check.Positive(stats.attackRadius, stats.attackSpeed, stats.movementSpeed);
}

void CheckHero(const GameConfiguration& configuration, Inspector& check) {
    const CharacterStats& hero = configuration.defaultPlayerStats;
    CheckPace(hero, check);
    check.Positive(hero.attackMultiplier, hero.defenseMultiplier, hero.healthMultiplier);
    check.Require(hero.playerType == PlayerType::Player, hero.playerType, "must be Player");
    check.Positive(configuration.expB, configuration.expQ);
    check.AtLeast(configuration.characterTemplates, ValuesOf<PlayerGender>().size());

    // Compares length and order as well as content: two swapped classes are a fault even when all
    // are present, since the list must follow the order of PlayerClass.
    check.Require(std::ranges::equal(configuration.classStats, HeroClasses, {}, &ClassStats::playerClass),
                  configuration.classStats, "needs one entry for each class, from Warrior to Assassin");
    for (const ClassStats& stats : configuration.classStats)
        CheckFighterStats(stats.baseStats, stats.deltaStats, check);

    check.Covers(configuration.initialEquipments, HeroClasses, &ClassStringList::playerClass);
    for (const ClassStringList& equipment : configuration.initialEquipments) {
        bool armed = false;
        for (const std::string& id : equipment.values) {
            const Item* item = check.ItemId(id);
            // An id without an item counts as a weapon, so a mistyped id does not also bring the
            // complaint that the class is unarmed. An empty list leaves armed false and is
            // reported.
            armed |= !item || item->HasTag(ItemTag::Weapon);
        }
        check.Require(armed, equipment.values, "the class has no weapon");
    }
}

void CheckLooks(const GameConfiguration& configuration, Inspector& check) {
    for (const std::string& name : configuration.characterTemplates)
        check.Require(configuration.looks.contains(name), name, fmt::format("there is no look \"{}\"", name));
    for (const auto& [name, look] : configuration.looks) {
        check.Positive(look.scale);
        for (const std::string* part : look.Parts()) {
            // An empty part means that the look goes without it.
            if (!part->empty()) check.Picture(*part);
        }
        // The picture's name is put together here and is no value of the configuration, so the
        // face goes along as the value to blame. A face \"f1\" needs one picture \"f1-\" plus the
        // expression for each expression.
        for (const char* expression : FaceExpressions) check.Picture(look.face + "-" + expression, look.face);
        for (const LookEquipment& worn : look.equipment) check.Picture(WearPicture(worn.spriteId), worn.spriteId);
    }
}

void CheckSkill(const SkillDefinition& skill, Inspector& check) {
    check.Text(skill.localizationNameKey);
    check.Text(skill.localizationDescriptionKey, skill.abilities.size());
    check.Picture(skill.icon);
    if (skill.active) check.Positive(skill.cooldown);

    // The skills of no class are the potions, which find their stock by their own id.
    if (skill.playerClass == PlayerClass::None) {
        check.ItemId(skill.id);
    } else {
        // A potion may have no abilities, but a class skill needs at least one.
        check.AtLeast(skill.abilities, 1);
    }
}

void CheckSkills(const GameConfiguration& configuration, Inspector& check) {
    const SkillCollection& skills = configuration.skillCollection;
    check.Positive(configuration.skillUpgradeBasePrice);
    check.AtLeast(skills.frames, 2);
    for (const std::string& frame : skills.frames) check.Picture(frame);

    check.Unique(skills.skillDefinitions, &SkillDefinition::id);
    for (const SkillDefinition& skill : skills.skillDefinitions) CheckSkill(skill, check);
    for (const PlayerClass playerClass : HeroClasses) {
        // none_of is true for an empty range, so a class without any skill is reported here too.
        if (std::ranges::none_of(skills.Find(playerClass), &SkillDefinition::active))
            check.Report(skills.skillDefinitions, fmt::format("{} has no active skill", NameOf(playerClass)));
    }
}

void CheckMonsters(const GameConfiguration& configuration, Inspector& check) {
    CheckPace(configuration.baseEnemyStats, check);
    CheckPace(configuration.baseBossStats, check);
    for (const auto* scaling : {&configuration.monsterConfiguration, &configuration.bossConfiguration}) {
        check.Positive(scaling->baseStatsMultiplier, scaling->stageCountMultiplierIncrement);
        // Zero is allowed for these two, which means no growth, while the two above must be
        // greater.
        check.NotNegative(scaling->deltaStatsMultiplier, scaling->baseStatsMultiplierPerNStages);
    }
    check.AtLeast(configuration.monsterClasses, 1);
    for (const ClassStatsDefinition& stats : configuration.monsterClasses)
        CheckFighterStats(stats.baseStats, stats.deltaStats, check);

    const PersonalBossConfiguration& boss = configuration.personalBossConfiguration;
    CheckFighterStats(boss.baseBossStats, boss.statsPerLevelMultiplier, check);
    check.Positive(boss.statsProgression.a1);
    check.ItemId(boss.goldInventoryItemId);
    check.Reward(boss.killReward.inventoryItemId, boss.killReward.count);
}

void CheckStages(const GameConfiguration& configuration, Inspector& check) {
    check.Positive(configuration.stageBaseKills, configuration.stageBaseKillsMax, configuration.waveRestartInterval,
                   configuration.characterRespawnTime);
    check.NotNegative(configuration.gemsRespawnPrice, configuration.restoreEnergyPerKill);
    check.Ordered(configuration.chanceRange);
    // A range from 0 to 0 is in order but leaves no chance at all, so the upper end is checked on
    // its own; 0 to 0.5 passes.
    check.Positive(configuration.chanceRange.max);
}

}  // namespace

void CheckBattle(const GameConfiguration& configuration, Inspector& check) {
    // The list needs functions of one and the same signature. Their order decides only the order
    // of the faults.
    for (const auto part : {CheckStats, CheckHero, CheckLooks, CheckSkills, CheckMonsters, CheckStages})
        part(configuration, check);
}

}  // namespace quellmor
