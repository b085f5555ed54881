/*
 * Builds the hero window and the battle automation window as trees of nodes and wires their
 * controls to the controllers that run them. AddHeroScreens is the entry: it adds the automation
 * controller and its window first, because the hero window's header needs that controller for its
 * settings button. The builders below nest into one another, and their Into and Do hooks fill the
 * handles on the controllers and row components while the objects are made. Clicks then go from a
 * row to its controller with the row itself as the argument. The callbacks hold controllers, rows,
 * configuration and texts by reference, so all of these must live as long as the windows do.
 */
#include "progression/hero/HeroScreen.h"

#include <algorithm>

#include "battle/hud/AutoPlayView.h"
#include "battle/spawning/TeamContexts.h"
#include "core/events/EventHubs.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/world/ParticleEffect.h"
#include "presentation/input/LongPressButton.h"
#include "presentation/kit/Buttons.h"
#include "presentation/kit/Controls.h"
#include "presentation/popup/PopupScreen.h"
#include "presentation/tabs/TabScreen.h"
#include "progression/hero/CharacterPower.h"
#include "progression/views/ItemViews.h"

namespace quellmor {
namespace {

using ui::Node;

/// What the window holds fits a stage of the design size, ribbon and all; the list of stats scrolls.
constexpr float ContentHeight = 780;
// Shared by the stat rows and the skill rows, so the price buttons have one width on both pages,
// however long the price is.
constexpr float PriceWidth = 124;
constexpr float StatRowHeight = 62;
constexpr float StatIcon = 40;
constexpr float SkillFrame = 56;
// Collapsed, then expanded. The first is tied to the frame: 56 plus a padding of 10 above and
// below makes 76. The second leaves 206 - 76 - 10 = 120 for both descriptions and the caption
// between them; longer text is cut at the edge, as the row does not grow with it.
constexpr std::array<float, 2> SkillHeights{76, 206};
/// The expanded skill stands out as plain paper; the others are a shade darker.
constexpr std::array<Color, 2> SkillColors{Color{}, Color::Rgb(0xE2CFA8)};
constexpr Color RowGround = Theme::Night.WithAlpha(0.55f);
constexpr Color NextLevel = Color::Rgb(0x1F7A34);

/// Plays once where something has just grown, and clears itself away.
Node UpgradeBurst() {
    return ui::Effect("level-up").Setup<ParticleEffect>([](ParticleEffect& burst) {
        // Each purchase of a skill level spawns another burst, so without this ending the finished
        // ones would pile up under the row.
        burst.ending = ParticleEffect::Ending::Destroy;
    });
}

// Both handles are filled for the caller. The label starts empty: the price depends on the level,
// so the row writes it later through its own handle.
Node PriceButton(Handle<Button>& button, Handle<Label>& price) {
    return ui::Button("upgrade", ui::IconText("icons/coin", {}, Theme::ButtonText).Into(price), Style::Price)
        .Width(PriceWidth)
        .Into(button);
}

// The row's component can be added only once the row's object exists, and the parts fill handles
// inside that component. So the parts are made and spawned within Do instead of being passed as
// children.
Node StatRow(HeroController& hero, const StatDefinition& definition, const Localization& texts) {
    return Node({.gap = Theme::Gap, .padding = {Theme::Gap, 0, Theme::Gap, 0}, .flow = Flow::Row})
        .Id(std::string(NameOf(definition.type)))
        .Height(StatRowHeight)
        .Background("ui/rounded", RowGround)
        .Do([&hero, definition, &texts](Object& object) {
            auto& row = object.Add<HeroStatItemComponent>(texts);
            // The lambda carries its own copy of the definition, so the row does not depend on
            // where it came from. The hero and the texts are held by reference.
            row.definition = definition;
            row.levelLocalizedKey = "Hero.Level";
            // Icon, texts and price, in the order in which the row lays them out. The long press
            // repeats the button's click while it is held, so one hold can buy several levels,
            // until Upgrade returns false.
            const Node parts[] = {
                ui::Stack({}, ui::Icon(definition.icon, StatIcon).Into(row.icon)).Size(StatIcon + 4),
                ui::Column({.gap = 0},
                           ui::Label({}, Theme::LabelText.Aligned(Align::Start)).Id("name").Into(row.label),
                           ui::Label({}, Theme::ButtonText.Aligned(Align::Start)).Id("value").Into(row.statValue))
                    .Grow(),
                PriceButton(row.upgradeButton, row.upgradePrice)
                    .With<LongPressButton>()
                    .OnClick(row,
                             [&hero, &row] {
                                 // Held without the gold, it would keep telling the player so.
                                 if (!hero.Upgrade(row))
                                     row.upgradeButton->Owner().Require<LongPressButton>().StopAllRoutines();
                             }),
            };
            // The parts come before the registration, so whoever walks hero.stats finds rows whose
            // handles are already filled.
            for (const Node& part : parts) object.Spawn(part);
            hero.stats.emplace_back(row);
        });
}

// One row for each entry of configuration.stats, in that order. The sheet in the header is built
// from the same list, so a stat added to the configuration shows up in both.
Node StatsPage(HeroController& hero, const GameConfiguration& configuration, const Localization& texts) {
    Node rows = ui::Column({.gap = 6});
    for (const StatType type : configuration.stats)
        rows = std::move(rows).Child(StatRow(hero, configuration.FindStatDefinition(type), texts));
    // Only the rows sit inside the scroll, so the hint above them stays in view. The panel grows
    // into whatever height the hint leaves.
    return ui::Column(
               {.gap = Theme::Gap},
               ui::Label(Text::Key("Hero.HoldToRepeat"), Theme::Caption.Colored(Theme::MutedOnPaper).Wrapped()),
               ui::Panel(ui::Scroll(std::move(rows).Padding({0, 0, 10, 0}))).Grow())
        .Id("stats");
}

// The part of a skill's row that stays visible when the row is collapsed. Its height is fixed to
// the frame's, which the collapsed height counts on.
Node SkillTop(SkillsController& skills, SkillPreviewComponent& row) {
    // Frame and icon are two pictures, because UpdateView picks them separately: the frame by
    // whether the skill is active, the icon by the skill itself. The icon takes 0.78 of 56, about
    // 44, and leaves the frame's rim visible. The burst of an upgrade is spawned on this badge, as
    // the icon's parent.
    Node badge = ui::Stack({}, ui::Icon("", SkillFrame * 0.78f).Into(row.icon))
                     .Size(SkillFrame)
                     .Background("ui/slot")
                     .Into(row.frame);
    // The name takes what is left between the badge and the button: the row's width less 56, 124
    // and two gaps of 10, which is 200 in all.
    return ui::Row({.gap = 10}, std::move(badge),
                   ui::Label({}, Theme::PaperLabel.Sized(18)).Id("name").Into(row.skillName).Grow(),
                   PriceButton(row.button, row.upgradePrice)
                       .OnClick(row, [&skills, &row] { skills.UpgradeSkill(row); }))
        .Height(SkillFrame);
}

// Begins at 10 of padding + 56 of the top + 10 of gap = 76, exactly where a collapsed row ends, so
// nothing of it peeks out. Both texts are filled whether or not the row is open, so expanding
// needs a change of height only.
Node SkillDetails(SkillPreviewComponent& row) {
    const TextStyle body = Theme::PaperBody.Aligned(Align::Start);
    return ui::Column({.gap = 4}, ui::Label({}, body).Id("description").Into(row.skillDescription),
                      ui::Label(Text::Key("Hero.NextLevel"), Theme::PaperLabel.Sized(13).Colored(NextLevel)),
                      ui::Label({}, body.Colored(NextLevel)).Id("next").Into(row.nextSkillDescription));
}

// The index serves only the id. A row belongs to no skill until SkillsController::OnGameLoaded
// gives it one by its position in the list, and another class may give it a different one.
Node SkillRow(SkillsController& skills, int index, const GameConfiguration& configuration,
              const Localization& texts) {
    return ui::Pressable(fmt::format("skill-{}", index), Node().Background("ui/card"))
        .Height(SkillHeights[0])
        .Do([&skills, &configuration, &texts](Object& object) {
            auto& row = object.Add<SkillPreviewComponent>(texts, configuration.skillCollection);
            row.rectTransform = object.Require<Widget>();
            // The card's own picture and widget are what the controller tints and resizes when the
            // expansion moves, so both must sit on the row's object and not on its content.
            row.background = object.Require<Image>();
            Node content =
                ui::Column({.gap = 10, .padding = {Theme::Padding, 10}}, SkillTop(skills, row), SkillDetails(row));
            // Only clips: the row's own height decides how much of it shows.
            object.Spawn(
                Node({.flow = Flow::Scroll}).At(Anchor::Fill).Child(std::move(content)).Do([](Object& clip) {
                    clip.Add<ScrollView>().SetEnabled(false);
                }));
            // A tap on the row that is already expanded, or during a transition, also arrives
            // here; the controller ignores it.
            object.Require<Button>().onClick.Add(skills, [&skills, &row] { skills.OpenNextLevelDescription(row); });
            // The order of registration matters: the controller matches rows to skills by position
            // and expands the first one.
            skills.components.emplace_back(row);
        });
}

// The rows are built before the player's class need be known, so there must be enough for the
// class with the most skills. With classes of 3, 5 and 4 skills this gives 5 rows, and the class
// with 3 leaves two of them hidden.
std::size_t MostSkillsOfAClass(const SkillCollection& collection) {
    std::size_t most = 0;
    for (const PlayerClass playerClass : ValuesOf<PlayerClass>()) {
        if (playerClass != PlayerClass::None) most = std::max(most, collection.Find(playerClass).size());
    }
    return most;
}

/// The page holds the SkillsController, so that each showing of the page expands its first row.
Node SkillsPage(HeroController& hero, PlayerContext& heroSide, const OfflineGameService& rules) {
    return Node().Id("skills").Do([&hero, &heroSide, &rules](Object& page) {
        const GameConfiguration& configuration = rules.gameConfiguration;
        auto& skills = page.Add<SkillsController>(configuration.skillCollection);
        skills.itemHeights = SkillHeights;
        skills.colors = SkillColors;
        skills.gameAnimator = page.Add<GameAnimator>();
        // Lets a bought level reach the hero in the field at once; the controller also works
        // without it.
        skills.playerContext = heroSide;
        skills.upgradeSkillEffect = UpgradeBurst();
        // The hero's stats are shown outside this page, so a skill bought here has to tell the
        // hero controller about it.
        skills.onSkillUpgraded.Add(hero, &HeroController::UpdateStats);
        // The controller keeps this column because a row that changes its height moves the rows
        // below it, and the column must be laid out again each time.
        Node rows = ui::Column({.gap = Theme::Gap}).Into(skills.itemsContainer);
        const std::size_t count = MostSkillsOfAClass(configuration.skillCollection);
        for (std::size_t i = 0; i < count; ++i)
            rows = std::move(rows).Child(SkillRow(skills, static_cast<int>(i), configuration, rules.localization));
        page.Spawn(ui::Column({.gap = Theme::Padding}, std::move(rows),
                              ui::Label(Text::Key("Hero.SkillsHint"),
                                        Theme::PaperBody.Colored(Theme::MutedOnPaper).Aligned(Align::Centre)))
                       .At(Anchor::TopEdge));
    });
}

// The strip above the tabs, which stays while the pages change: the hero's power, the way to the
// automation window and the sheet of stats.
Node Header(HeroController& hero, PopupController& automation, const GameConfiguration& configuration) {
    Node power =
        ui::Pill(ui::Row({.gap = 6}, ui::Icon("icons/flame-sword", 26),
                         ui::Label(Text::Key("Hero.Power"), Theme::SmallLabel.Colored(Theme::Muted)),
                         ui::Label({}, Theme::LabelText.Colored(Theme::Highlight)).Id("power").Name("power")))
            .Do([&hero](Object& pill) {
                auto& shown = pill.Add<CharacterPower>();
                // The label is found by the name given to it above, and the result is used without
                // a check, so the two strings must stay equal.
                shown.powerValue = pill.Find("power")->Require<Label>();
                hero.power = shown;
            });
    // Open is virtual, so the settings panel's own version runs and refreshes its controls before
    // the window appears.
    Node settings = ui::Button("automation", "icons/settings", Text::Key("Hero.Automation"), Style::Secondary)
                        .OnClick(automation, &PopupController::Open);
    return ui::Panel(ui::Column(
        {.gap = Theme::Gap}, ui::Row({.gap = Theme::Gap}, std::move(power), ui::Spacer(), std::move(settings)),
        ui::StatList(configuration, configuration.stats, 3).Id("sheet").Into(hero.statList)));
}

Node HeroWindow(HeroController& hero, PlayerContext& heroSide, PopupController& automation,
                const OfflineGameService& rules) {
    const GameConfiguration& configuration = rules.gameConfiguration;
    Node pages = ui::TabbedPages({
        {ui::TabOption("stats-tab", Text::Key("Hero.Stats")), StatsPage(hero, configuration, rules.localization)},
        {ui::TabOption("skills-tab", Text::Key("Hero.Skills")), SkillsPage(hero, heroSide, rules)},
    });
    // The header takes the height it needs and the pages grow into the rest of the 780, so the
    // window keeps its size when the tab changes.
    return ui::Popup(
        hero, "hero", Text::Key("Hero.Title"),
        ui::Column({.gap = Theme::Gap}, Header(hero, automation, configuration), std::move(pages).Grow())
            .Height(ContentHeight));
}

// The settings of one potion. The index selects the same potion in all three arrays of the panel,
// 0 for health and 1 for energy, and the two handlers passed in must be those of that potion. An
// index above 1 makes at() throw.
Node PotionRow(SkillPanelSettingsController& panel, std::size_t index, std::string id, std::string icon,
               void (SkillPanelSettingsController::*used)(float),
               void (SkillPanelSettingsController::*bought)(bool)) {
    Node share = ui::Row({.gap = Theme::Gap}, ui::Icon(std::move(icon), 40),
                         ui::Label(Text::Key("Automation.DrinkBelow"), Theme::PaperLabel).Width(96),
                         ui::Slider("slider")
                             .Grow()
                             .Into(panel.useSliders.at(index))
                             .Setup<Slider>([](Slider& slider) {
                                 // The slider works in percent while the settings keep a fraction:
                                 // 35 here is saved as 0.35.
                                 slider.maxValue = 100;
                                 slider.step = 5;
                             })
                             .On(&Slider::onValueChanged, panel, used),
                         ui::Row({.gap = 1},
                                 ui::Label({}, Theme::PaperLabel.Aligned(Align::End))
                                     .Id("figure")
                                     .Width(32)
                                     .Into(panel.useSliderValues.at(index)),
                                 ui::Label(Text::Literal("%"), Theme::PaperLabel)))
                     .Height(Theme::TapTarget);
    Node buy =
        ui::Row({.gap = Theme::Gap}, ui::Icon("icons/coin", 28).Margin({6, 0}),
                ui::Label(Text::Key("Automation.AutoBuy"), Theme::PaperBody.Aligned(Align::Start)).Grow(),
                ui::Switch("buy").Into(panel.buyToggles.at(index)).On(&Toggle::onValueChanged, panel, bought))
            .Height(Theme::TapTarget);
    return ui::Column({}, std::move(share), std::move(buy)).Id(std::move(id));
}

// The order of the sections is free, but the indexes 0 and 1 are not: UpdateControllerView fills
// the controls by the same numbers.
Node AutomationWindow(SkillPanelSettingsController& panel) {
    using Panel = SkillPanelSettingsController;
    Node skills =
        ui::Row({.gap = Theme::Gap}, ui::Label(Text::Key("Automation.AutoSkills"), Theme::PaperLabel).Grow(),
                ui::Switch("auto-skills")
                    .Into(panel.autoUseSkillsToggle)
                    .On(&Toggle::onValueChanged, panel, &Panel::AutoUseSkillsValueChanged))
            .Height(Theme::TapTarget);
    Node content =
        ui::Column({.gap = Theme::Padding}, ui::PaperSection(Text::Key("Automation.Skills")), std::move(skills),
                   ui::Label(Text::Key("Automation.AutoSkillsHint"),
                             Theme::PaperBody.Colored(Theme::MutedOnPaper).Aligned(Align::Start)),
                   ui::PaperSection(Text::Key("Automation.HealthPotion")),
                   PotionRow(panel, 0, "health", "icons/potion-health", &Panel::OnUseHealthPotionValueChanged,
                             &Panel::OnBuyHealthPotionValueChanged),
                   ui::PaperSection(Text::Key("Automation.EnergyPotion")),
                   PotionRow(panel, 1, "energy", "icons/potion-energy", &Panel::OnUseEnergyPotionValueChanged,
                             &Panel::OnBuyEnergyPotionValueChanged));
    return ui::Popup(panel, "automation", Text::Key("Automation.Title"), std::move(content));
}

}  // namespace

// Call it after the skill bar has been built, since the AUTO switch is looked up in the scene just
// once, here. Without a switch the windows still work, and the automation opens from the hero
// window alone.
HeroController& AddHeroScreens(Object& parent, OfflineGameService& rules, PlayerContext& heroSide) {
    auto& automation = parent.AddChild("battle automation").Add<SkillPanelSettingsController>();
    // Spawning the window fills the controller's handles, which Open writes to without checking,
    // so this comes before anything is given a way to open it.
    automation.Owner().Spawn(AutomationWindow(automation));
    // The skill bar's AUTO switch and the window show one setting, and the window opens from beside the switch.
    if (auto* autoUse = parent.GetScene().Find<AutoUseSwitch>()) {
        automation.autoPlayToggle = autoUse->toggle;
        autoUse->settingsButton->onClick.Add(automation, &PopupController::Open);
        // The button is made active here, now that it has a window to open.
        autoUse->settingsButton->Owner().SetActive(true);
    }

    auto& hero = parent.AddChild("hero").Add<HeroController>();
    hero.upgradeStatEffect = UpgradeBurst();
    hero.Owner().Spawn(HeroWindow(hero, heroSide, automation, rules));
    // The hero in the field is built anew rather than given the one stat, so that its boosters stay applied.
    hero.onStatUpgraded.Add(
        hero, [&hero](const ItemStat&) { HeroStatsEventsListener::Instance(hero).onHeroStatsChanged.Raise(); });
    return hero;
}

}  // namespace quellmor
