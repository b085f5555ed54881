/*
 * Tests the hero window from the player's gold to the fighter in the field: stat levels, skill
 * levels, the automation settings and the power figure. The fixture sets round prices, spawns a
 * warrior and attaches the screens to the same side, so a purchase can be checked in the saved
 * state, on the labels and in the fighter's live stats. Two listeners record the stats bought and
 * the purchases refused for lack of gold. Tests that look at SavePending first let earlier saves
 * go out, because a leftover one would hide the effect of the tested step.
 */
#include "battle/BattleFixture.h"
#include "core/util/Collections.h"
#include "platform/ui/WidgetSurvey.h"
#include "platform/ui/input/InputRouter.h"
#include "platform/ui/text/RichText.h"
#include "presentation/tabs/TabMenu.h"
#include "presentation/text/LManager.h"
#include "progression/hero/CharacterPower.h"
#include "progression/hero/HeroScreen.h"

namespace quellmor {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

std::string Shown(const Handle<Label>& label) {
    // Rich-text marks are stripped, so the tests compare the plain words.
    return RichText::Strip(label->Text());
}

/// The hero window on the game's own content, with round prices, over a warrior in the field.
class HeroTest : public BattleFixture {
protected:
    HeroTest() {
        // A row reads stat, price, gain: a level of attack adds 5 and one of health adds 40. The
        // price is multiplied by the current level, so attack costs 100, then 200, then 300.
        configuration.statsUpgradeConfigs = {{StatType::Attack, 100, 5}, {StatType::Health, 25, 40}};
        configuration.stats = {StatType::Attack, StatType::Health};
        configuration.skillUpgradeBasePrice = 500;
        fighter = SpawnHero();
        hero = AddHeroScreens(Root(), Rules(), *heroSide);
        hero->onStatUpgraded.Add(Root(), [this](const ItemStat& stat) { upgraded.push_back(stat); });
        Rules().onGoldInsufficientBalance.Add(Root(), [this] { ++shortages; });
        Frame();
    }

    HeroStatItemComponent& Row(StatType type) const {
        for (const Handle<HeroStatItemComponent>& row : hero->stats) {
            if (row->definition.type == type) return *row;
        }
        // Throwing for a stat without a row lets the method return a reference that callers
        // needn't check.
        throw std::out_of_range("No such row");
    }

    float HeroStat(StatType type) const {
        // Computed afresh at each call, so a test that needs the value from before an upgrade has
        // to store it first.
        return OfflineGameService::GetStatValue(type, Rules().GetPlayerHeroStats());
    }

    /// Opens the window on its skills.
    SkillsController& Skills() {
        // The skills are on the second tab, index 1. One frame passes before the click and one
        // after it, so the menu and then the page can settle before they are used.
        hero->Open();
        Frame();
        GetScene().Find<TabMenu>()->tabOptions.at(1)->button->Click();
        Frame();
        return *GetScene().Find<SkillsController>();
    }

    // Runs just past the save interval, so a pending save goes out and SavePending starts from
    // false.
    void FlushSave() { Run(Rules().saveStateIntervalSec + 0.1); }

    Handle<PlayerAI> fighter;
    Handle<HeroController> hero;
    std::vector<ItemStat> upgraded;
    int shortages = 0;
};

TEST_F(HeroTest, EachStatLevelCostsItsNumberTimesThePriceAndReachesTheHeroInTheField) {
    state.balanceGold = 1000;
    hero->Open();
    HeroStatItemComponent& attack = Row(StatType::Attack);
    const float base = HeroStat(StatType::Attack);
    EXPECT_EQ(Shown(attack.upgradePrice), "100");
    EXPECT_EQ(Shown(attack.statValue), fmt::format("{} (+5)", base));
    EXPECT_THAT(Shown(attack.label), testing::EndsWith("Lv. 1"));
    FlushSave();

    // Going from level 1 to 2 costs 100 * 1 and from 2 to 3 costs 100 * 2, so 1000 gold becomes
    // 900 and then 700. The saved list keeps a single entry for the stat, whose level rises with
    // each purchase.
    hero->Upgrade(attack);
    EXPECT_EQ(state.balanceGold, 900);
    EXPECT_THAT(state.heroStatStates, ElementsAre(FieldsAre(StatType::Attack, 2)));
    EXPECT_TRUE(Rules().SavePending());
    EXPECT_EQ(Shown(attack.upgradePrice), "200");
    EXPECT_EQ(Shown(attack.statValue), fmt::format("{} (+5)", base + 5));
    EXPECT_THAT(Shown(attack.label), testing::EndsWith("Lv. 2"));
    EXPECT_THAT(upgraded, ElementsAre(ItemStat{StatType::Attack, base + 5}));
    EXPECT_FLOAT_EQ(fighter->stats.attack, base + 5);

    hero->Upgrade(attack);
    EXPECT_EQ(state.balanceGold, 700);
    EXPECT_THAT(state.heroStatStates, ElementsAre(FieldsAre(StatType::Attack, 3)));
    EXPECT_EQ(Shown(attack.upgradePrice), "300");
}

TEST_F(HeroTest, HoldingThePriceBuysLevelAfterLevelUntilTheGoldRunsOut) {
    configuration.longPressButtonTimeThreshold = 0.4f;
    configuration.longPressButtonSpeed = 0.1f;
    // Health costs 25, then 50, then 75. The gold covers the first two levels and leaves 70, five
    // short of the third, so the stat stops at level 3.
    state.balanceGold = 25 + 50 + 70;
    hero->Open();
    Run(1);
    std::vector<SeenWidget> seen = SurveyWidgets(GetScene());
    // The button is found by its widget name and pressed at the centre of its rectangle, so the
    // hold goes through the input router as a finger's would. The second of running before the
    // survey gives the opening window time to settle; a rectangle taken too early could give a
    // wrong point.
    std::erase_if(seen, [](const SeenWidget& widget) { return widget.name != "hero/stats/Health/upgrade"; });
    const Vec2 price = seen.at(0).rect.Centre();
    InputRouter::Of(GetScene()).PointerDown(price);
    // Three seconds are well past the 0.4 second threshold and leave ample time for the repeats to
    // use up the gold.
    Run(3);
    InputRouter::Of(GetScene()).PointerUp(price);
    Frame();
    EXPECT_THAT(state.heroStatStates, ElementsAre(FieldsAre(StatType::Health, 3)));
    EXPECT_EQ(state.balanceGold, 70);
    // The first repeat that falls short ends the repeating; letting go is one more try.
    EXPECT_EQ(shortages, 2);
}

TEST_F(HeroTest, HealthBoughtInBattleKeepsTheWoundsTheHeroHasTaken) {
    state.balanceGold = 25;
    // The hero is now 300 below full health. The bought level has to lift the maximum and the
    // current health by the same 40, so the gap stays at 300 and the purchase doesn't heal.
    fighter->stats.health -= 300;
    const float before = fighter->stats.maxHealth;
    hero->Open();
    hero->Upgrade(Row(StatType::Health));
    EXPECT_FLOAT_EQ(fighter->stats.maxHealth, before + 40);
    EXPECT_FLOAT_EQ(fighter->stats.health, before + 40 - 300);
}

TEST_F(HeroTest, WithoutEnoughGoldNeitherAStatNorASkillChanges) {
    SkillsController& skills = Skills();
    SkillPreviewComponent& skill = *skills.components.at(0);
    hero->Open();
    FlushSave();
    // A braced list deduced by auto needs elements of one type, and two lambdas have different
    // types, so each is wrapped in std::function.
    const auto tries = {std::function<void()>{[&] { hero->Upgrade(Row(StatType::Attack)); }},
                        std::function<void()>{[&] { skills.UpgradeSkill(skill); }}};
    // 99 is one short of the attack price and far below the 500 for the skill. It is set after the
    // earlier save has gone out, so a save pending at the end would have to come from a refused
    // purchase.
    state.balanceGold = 99;
    for (const auto& buy : tries) buy();
    EXPECT_EQ(state.balanceGold, 99);
    EXPECT_EQ(shortages, 2);
    // A stat still at level 1 has no saved entry, so the list is empty as long as nothing is
    // bought.
    EXPECT_THAT(state.heroStatStates, testing::IsEmpty());
    EXPECT_THAT(state.skillStates, testing::Each(testing::Field(&SkillState::level, 0)));
    EXPECT_EQ(Shown(Row(StatType::Attack).upgradePrice), "100");
    EXPECT_EQ(Shown(skill.upgradePrice), "500");
    EXPECT_FALSE(Rules().SavePending());
    EXPECT_THAT(upgraded, testing::IsEmpty());
}

TEST_F(HeroTest, ASkillLevelCostsTheBasePriceTimesTheLevelItReaches) {
    SkillsController& skills = Skills();
    SkillPreviewComponent& skill = *skills.components.at(0);
    const SkillDefinition& definition = skill.Definition();
    const std::string name = localization.GetLocalized(definition.localizationNameKey);
    EXPECT_EQ(Shown(skill.skillName), name + " +0");
    EXPECT_EQ(Shown(skill.upgradePrice), "500");
    EXPECT_EQ(skill.nextSkillDescription->Text(), Rules().GetSkillDescription(definition, 1));

    // Reaching level 1 costs 500 * 1 and leaves 1500 of the 2000. The next price, 500 * 2 = 1000,
    // is shown shortened as 1K. The next description stays one level ahead of the current one.
    state.balanceGold = 2000;
    FlushSave();
    skills.UpgradeSkill(skill);
    EXPECT_EQ(state.balanceGold, 1500);
    EXPECT_EQ(state.GetSkillLevel(definition.id), 1);
    EXPECT_TRUE(Rules().SavePending());
    EXPECT_EQ(Shown(skill.skillName), name + " +1");
    EXPECT_EQ(Shown(skill.upgradePrice), "1K");
    EXPECT_EQ(skill.skillDescription->Text(), Rules().GetSkillDescription(definition, 1));
    EXPECT_EQ(skill.nextSkillDescription->Text(), Rules().GetSkillDescription(definition, 2));
}

TEST_F(HeroTest, AClassShowsAsManyOfItsSkillsAsThereAreRows) {
    SkillsController& skills = Skills();
    // A reference into the live configuration, so edits made here are what the rows are rebuilt
    // from. The copy below keeps the full list to put back.
    std::vector<SkillDefinition>& definitions = configuration.skillCollection.skillDefinitions;
    const std::vector<SkillDefinition> all = definitions;
    const auto shown = [&] {
        return std::ranges::count_if(skills.components, [](const auto& row) { return row->Owner().Active(); });
    };
    // Without BruteForce, two skills are left for three rows, and the spare row has to be hidden.
    std::erase_if(definitions, [](const SkillDefinition& skill) { return skill.id == "BruteForce"; });
    skills.OnGameLoaded();
    EXPECT_EQ(shown(), 2);

    definitions = all;
    SkillDefinition extra = definitions.front();
    extra.id = "Extra";
    // The copy of the first skill belongs to the same class, so four skills now compete for three
    // rows. The extra one stands last and is left out, which is why the third row still holds
    // BruteForce.
    definitions.push_back(extra);
    skills.OnGameLoaded();
    EXPECT_EQ(shown(), 3);
    EXPECT_EQ(skills.components.at(2)->Definition().id, "BruteForce");
}

TEST_F(HeroTest, TheSkillRowsFollowTheLanguage) {
    SkillsController& skills = Skills();
    const SkillDefinition& definition = skills.components.at(0)->Definition();
    // The language is switched before the event is raised, so that rows answering the event find
    // the new texts. The expected name is looked up after the switch as well.
    localization.language = Language::Ru;
    LManager::Instance(GetScene()).onLanguageChanged.Raise(Language::Ru);
    EXPECT_EQ(Shown(skills.components.at(0)->skillName),
              localization.GetLocalized(definition.localizationNameKey) + " +0");
}

TEST_F(HeroTest, APassiveSkillReachesTheHeroInTheFieldAndTheWindowsSheet) {
    SkillsController& skills = Skills();
    SkillPreviewComponent& passive = *skills.components.at(1);
    ASSERT_FALSE(passive.Definition().active);
    state.balanceGold = 1000;
    // The wound of 100 has to survive the rise in maximum health, so the test compares the gap
    // between maximum and current health.
    fighter->stats.health -= 100;
    const float before = fighter->stats.maxHealth;
    skills.UpgradeSkill(passive);
    EXPECT_GT(fighter->stats.maxHealth, before);
    EXPECT_FLOAT_EQ(fighter->stats.maxHealth - fighter->stats.health, 100);
    // The row shows the new total, while (+40) is the gain of the next stat level, which the skill
    // leaves alone.
    EXPECT_EQ(Shown(Row(StatType::Health).statValue), fmt::format("{} (+40)", HeroStat(StatType::Health)));
}

TEST_F(HeroTest, OneSkillRowIsExpandedAndTapsWhileItMovesAreIgnored) {
    SkillsController& skills = Skills();
    const auto heights = [&] {
        return Utils::Map(skills.components, [](const auto& row) { return row->rectTransform->Size().y; });
    };
    // The pair holds the collapsed height first and the expanded one second.
    const auto [collapsed, expanded] = skills.itemHeights;
    EXPECT_THAT(heights(), ElementsAre(expanded, collapsed, collapsed));

    SkillPreviewComponent& second = *skills.components.at(1);
    // The frame sets the second row moving, and the two taps after it fall within that motion. If
    // they counted, the third or the first row would end up expanded instead.
    skills.OpenNextLevelDescription(second);
    Frame();
    skills.OpenNextLevelDescription(*skills.components.at(2));
    skills.OpenNextLevelDescription(*skills.components.at(0));
    Run(SkillsController::TransitionSeconds + 0.1);
    EXPECT_EQ(skills.Expanded(), &second);
    EXPECT_THAT(heights(), ElementsAre(collapsed, expanded, collapsed));
    EXPECT_EQ(second.background->color, skills.colors[0]);
    EXPECT_EQ(skills.components.at(0)->background->color, skills.colors[1]);

    // Shown again, the page starts from its first row without a motion.
    hero->Close();
    Run(1);
    Skills();
    EXPECT_THAT(heights(), ElementsAre(expanded, collapsed, collapsed));
}

TEST_F(HeroTest, TheAutomationWindowShowsTheSavedSettingsAndSavesEachChange) {
    PlayerGameSettings& settings = state.settings;
    settings.healthPotionUsePercentage = 0.35f;
    settings.autoBuyHealthPotion = true;
    // Filling the sliders and toggles must not count as a change by the player. With no save
    // pending beforehand, one that is pending after the opening would give that away.
    FlushSave();
    auto& panel = *GetScene().Find<SkillPanelSettingsController>();
    panel.Open();
    Frame();
    // Settings hold fractions and sliders hold percentages, so 0.35 appears as 35 and 80 is stored
    // as 0.8. In each pair of controls index 0 is health and index 1 is energy.
    EXPECT_FLOAT_EQ(panel.useSliders[0]->Value(), 35);
    EXPECT_THAT(Utils::Map(panel.useSliderValues, Shown), ElementsAre("35", "0"));
    EXPECT_TRUE(panel.buyToggles[0]->IsOn());
    EXPECT_FALSE(panel.autoUseSkillsToggle->IsOn());
    EXPECT_FALSE(Rules().SavePending()) << "Showing the saved settings is no change";

    panel.useSliders[1]->SetValue(80);
    panel.buyToggles[0]->SetOn(false);
    panel.buyToggles[1]->SetOn(true);
    panel.autoUseSkillsToggle->SetOn(true);
    EXPECT_TRUE(Rules().SavePending());
    EXPECT_EQ(Shown(panel.useSliderValues[1]), "80");
    EXPECT_FLOAT_EQ(settings.healthPotionUsePercentage, 0.35f);
    EXPECT_FLOAT_EQ(settings.energyPotionUsePercentage, 0.8f);
    EXPECT_FALSE(settings.autoBuyHealthPotion);
    EXPECT_TRUE(settings.autoBuyEnergyPotion);
    EXPECT_TRUE(settings.autoUseSkills);
    // The hero in the field decides by the very same settings.
    EXPECT_EQ(fighter->autoBattleSettings, &state.settings);
}

TEST_F(HeroTest, ThePowerIsCutToAWholeNumberBeforeItIsShortened) {
    struct Case {
        float attack;
        const char* shown;
    };
    configuration.stats = {StatType::Attack, StatType::Defense, StatType::Health, StatType::CritChance};
    // With the soul stats, skills and delta stats emptied, the base stats set in the loop are what
    // decides the power.
    configuration.soulBaseStats.clear();
    state.skillStates.clear();
    ClassStats& warrior = configuration.classStats.at(0);
    warrior.deltaStats.clear();
    // Both results fit a power that counts attack one for one: 775 includes 100 of attack, so the
    // rest makes 675. With 11670.9 the sum is 12345.9, which would round to 12.35K; cut to 12345
    // first, it reads 12.34K.
    for (const Case& each : {Case{100, "775"}, Case{11670.9f, "12.34K"}}) {
        warrior.baseStats = {{StatType::Attack, each.attack},
                             {StatType::Defense, 50},
                             {StatType::Health, 500},
                             {StatType::CritChance, 5}};
        // Editing the configuration in place notifies nobody, so the view is updated by hand.
        hero->power->UpdateView();
        EXPECT_EQ(Shown(hero->power->powerValue), each.shown) << each.attack;
    }
}

}  // namespace
}  // namespace quellmor
