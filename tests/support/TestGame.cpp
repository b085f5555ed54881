/*
 * Builds a small fixed configuration and a scene that runs the core components on it. The
 * constructor hands those components the configuration, state, localization and account service
 * held by the TestGameData base, so a test reaches the same data through its own members. Load and
 * Give work through Rules(), the service found in that scene, and not by editing the state alone.
 */
#include "support/TestGame.h"

#include "core/CoreComponents.h"

namespace quellmor {
namespace {

// Entries give just the fields a test needs and leave the rest at their defaults. PartyHat, for
// one, is a helmet by type but is given no Equipment tag, so the upgrade entries below, which go
// by tag, name none of its tags.
Items SmallCatalogue() {
    using enum ItemTag;
    using enum StatType;
    return {
        Item::Of({.id = "Sword",
                  .spriteId = "Sword",
                  .itemType = ItemType::Sword,
                  .stats = {{Attack, 10}, {CritChance, 5}},
                  .tags = {Equipment, Weapon},
                  .quality = Quality::Common,
                  .level = 1}),
        Item::Of({.id = "Ring",
                  .itemType = ItemType::Ring,
                  .stats = {{Health, 20}},
                  .tags = {Equipment, Jewelry},
                  .quality = Quality::Common,
                  .level = 1}),
        Item::Of({.id = "Potion", .itemType = ItemType::Potion, .tags = {Stackable}}),
        Item::Of({.id = "Scroll",
                  .itemType = ItemType::Knowledge,
                  .tags = {KnowledgeScroll},
                  .quality = Quality::Common}),
        Item::Of(
            {.id = "PartyHat", .spriteId = "PartyHat", .itemType = ItemType::ClothHelmet, .stats = {{Defense, 3}}}),
        Item::Of({.id = "GoldInventoryItem", .itemType = ItemType::CurrencyGold}),
        Item::Of({.id = "GemInventoryItem", .itemType = ItemType::CurrencyGems}),
        Item::Of({.id = "ArenaCoins", .itemType = ItemType::CurrencyArenaCoins}),
        Item::Of({.id = "EmblemPoints", .itemType = ItemType::CurrencyEmblemPoints}),
    };
}

std::vector<SkillDefinition> SmallSkills() {
    using enum SkillAbilityType;
    return {
        {.id = "Fury",
         .localizationDescriptionKey = "Fury.Description",
         .active = true,
         .playerClass = PlayerClass::Warrior,
         .abilities = {{DamageMultiplier, 0.5f, 0.1f}, {Duration, 3, 0.5f}}},
        {.id = "Meteor", .active = true, .playerClass = PlayerClass::Wizard},
        {.id = "Toughness", .playerClass = PlayerClass::Warrior, .abilities = {{Stats, 5, 2.5f, StatType::Health}}},
    };
}

}  // namespace

GameConfiguration SmallConfiguration() {
    GameConfiguration configuration;
    configuration.gameInventoryCollection = {.itemStackLimit = 100, .items = SmallCatalogue()};
    configuration.skillCollection.skillDefinitions = SmallSkills();
    configuration.skillUpgradeBasePrice = 50;
    configuration.expB = 100;
    configuration.expQ = 2;

    for (const StatType type : ValuesOf<StatType>()) configuration.statDefinitions.push_back({.type = type});
    // The first stat that ValuesOf lists is the one that gets the Base tag, which the deltaStats
    // of the Equipment upgrades refer to. The list has to be filled before front() can be used.
    configuration.statDefinitions.front().tags = {StatTag::Base};
    configuration.itemUpgradeStatMultipliers = {{StatType::Attack, 3}};
    // Each quality gets two entries, one per tag. The Ring carries both Equipment and Jewelry, so
    // both entries fit it by tag, with the Equipment one earlier in the list; the Sword fits the
    // first alone.
    for (const Quality quality : ValuesOf<Quality>()) {
        configuration.itemUpgradeConfigs.push_back({.quality = quality,
                                                    .deltaStats = {{StatTag::Base, 2}},
                                                    .baseStatsMultiplier = 1.5f,
                                                    .tag = ItemTag::Equipment});
        configuration.itemUpgradeConfigs.push_back(
            {.quality = quality, .baseStatsMultiplier = 2, .tag = ItemTag::Jewelry});
    }

    using enum ItemEffectPropertyType;
    configuration.itemEffectDefinitions = {{"Rage",
                                            ItemEffectType::StatBuff,
                                            EffectTriggerType::EnemyCritHit,
                                            {EffectPropertyType::IncreaseAttackMultiplier}}};
    // Effect data exists for Common alone, the quality of the Sword, Ring and Scroll. The four
    // fractions are exact in binary, so they carry no rounding error into a test's sums.
    configuration.itemEffectDataList = {
        {Quality::Common,
         {{TriggerProbability, 0.125f}, {Duration, 2.5f}, {BaseValue, 0.25f}, {DeltaValue, 0.125f}}}};
    return configuration;
}

TestGame::TestGame() {
    engine.LoadScene([this](Object& root) {
        AddCoreComponents(root.AddChild("core"), configuration, state, localization, playFab);
    });
}

void TestGame::Load(PlayerClass playerClass) {
    // The class is set first, so both hooks already find it in the state. Mind their order: the
    // completed hook runs ahead of the one named Before.
    state.playerClass = playerClass;
    Rules().OnGameLoadingCompleted();
    Rules().BeforeGameLoaded();
}

ItemPtr TestGame::NewItem(std::string_view id, int count) {
    return configuration.gameInventoryCollection.Create(id, count, engine.random);
}

ItemPtr TestGame::Give(std::string_view id, int count) {
    Rules().AwardItem(*NewItem(id, count), false);
    // The award goes through the rules, so the result is looked up in the bag instead of being the
    // item made here. It may be a stack that was there before, and it is null when the bag holds
    // nothing with that id.
    const Items stacks = Bag().FindById(id);
    return stacks.empty() ? nullptr : stacks.back();
}

void TestGame::AddText(std::string key, std::string text) {
    localization.entries.push_back({std::move(key), {{Language::En, std::move(text)}}});
}

}  // namespace quellmor
