/*
 * Builds the objects of the boss fight and ties them to the controller. AddPersonalBoss makes the
 * controller, hands it its battle parts, then spawns the fight counter and the window and sets the
 * stage template. The small functions above it return Node trees, in which Into names the
 * controller's handle that a widget fills. Numbers given to bound labels last only until the
 * controller's update methods set the current ones; the reward section has no handles and stays as
 * built.
 */
#include "battle/personalboss/PersonalBossScreen.h"

#include "platform/world/Sprite.h"
#include "presentation/figures/CharacterBody.h"
#include "presentation/kit/Buttons.h"
#include "presentation/popup/PopupScreen.h"

namespace quellmor {
namespace {

using ui::Node;
using Boss = PersonalBossController;

// Used for the figure in the window and for the boss in the field, so both look alike.
constexpr const char* Look = "personal-boss";
constexpr const char* LairLayers[] = {"landscape/lair-sky", "landscape/lair-crags", "landscape/lair-ground"};
constexpr float FigureScale = 76;

// The node is only an anchor point near the bottom; the body hangs on a child with its own scale.
Node Figure() {
    return Node().Size(10).At(Anchor::Bottom, {0, 30}).Do([](Object& place) {
        Object& figure = place.AddChild("boss");
        // Facing left, towards the hero, as it does in the field.
        figure.scale = {-FigureScale, FigureScale};
        figure.Add<CharacterBody>(Look);
    });
}

Node Portrait(Boss& boss) {
    Node rays = ui::Icon("ui/rays", 330).At(Anchor::Bottom, {0, -10}).Setup<Image>([](Image& image) {
        image.color = Theme::Alert.WithAlpha(0.5f);
    });
    // Built from a key, as UpdateUi later changes only the argument, through the label's
    // LocalizedText.
    Node level = ui::Pill(ui::Label(Text::Key("PersonalBoss.Level", {TextArgument(1)}), Theme::LabelText)
                              .Id("level")
                              .Into(boss.bossLevelView))
                     .At(Anchor::TopLeft, {Theme::Padding, -Theme::Padding});
    return ui::Stack({}, std::move(rays), ui::Icon("ui/pedestal", 0).Size(200, 66).At(Anchor::Bottom, {0, 4}),
                     Figure(), std::move(level))
        .Height(230)
        .Background("ui/panel");
}

Node Health(Boss& boss) {
    // Two handles are tied here: the bar's fill, which takes the share from 0 to 1, and the text
    // on it, which takes the percentage.
    return ui::Bar(ui::BarColor::Red, 26, boss.bossHealthProgressView, Text::Literal("100%"))
        .Id("health")
        .Into(boss.bossHealthPercentageView);
}

Node Stats(Boss& boss, const GameConfiguration& configuration) {
    Node row = ui::Grid({.gap = 6, .columns = 3});
    for (const StatType type : configuration.stats) {
        const StatDefinition& definition = configuration.FindStatDefinition(type);
        // The [] adds the map entry that UpdateUi later looks up. A std::map keeps its elements in
        // place as more are added, so the handles named by earlier rows stay valid.
        Node value = ui::Label({}, Theme::SmallLabel.Colored(definition.valueColor).Aligned(Align::End))
                         .Grow()
                         .Into(boss.bossStats[type]);
        row = std::move(row).Child(
            ui::Pill(ui::Row({.gap = 6},
                             ui::Icon(definition.icon, 22).Setup<Image>([color = definition.color](Image& icon) {
                                 icon.color = color;
                             }),
                             std::move(value)))
                .Id(std::string(NameOf(type)))
                .Grow());
    }
    return row;
}

Node Rewards(const GameConfiguration& game) {
    const PersonalBossConfiguration& configuration = game.personalBossConfiguration;
    // Read once while building: the controller's update methods don't touch this section again.
    const Item& reward = game.gameInventoryCollection.GetTemplate(configuration.killReward.inventoryItemId);
    const TextStyle paper = Theme::PaperBody.Aligned(Align::Start);
    Node perDamage = ui::Row(
        {.gap = Theme::Gap}, ui::Icon("icons/coin", 34),
        ui::Label(Text::Key("PersonalBoss.GoldPerDamage", {TextArgument(configuration.goldAmountDamageMultiplier)}),
                  paper)
            .Id("gold")
            .Grow());
    Node cell =
        ui::Stack({}, ui::Icon(reward.icon, 40),
                  ui::Label(Text::Literal(fmt::format("×{}", configuration.killReward.count)), Theme::SmallLabel)
                      .At(Anchor::BottomRight, {2, -2}))
            .Size(52)
            .Background(game.FindInventoryItemConfiguration(reward.quality).frame);
    Node forTheFall = ui::Row({.gap = Theme::Gap}, std::move(cell),
                              ui::Label(Text::Key("PersonalBoss.KillReward"), paper).Id("kill").Grow());
    return ui::Column({.gap = Theme::Gap}, ui::PaperSection(Text::Key("PersonalBoss.Rewards")),
                      ui::Row({.gap = Theme::Padding}, std::move(perDamage).Grow(), std::move(forTheFall).Grow()));
}

Node LastFight(Boss& boss) {
    // The two empty arguments match the damage and the gold that ShowLastFight passes, in that
    // order. The whole well starts hidden, and it is what ShowLastFight toggles.
    return ui::Well(ui::Label(Text::Key("PersonalBoss.LastFight", {TextArgument(""), TextArgument("")}),
                              Theme::PaperLabel.Aligned(Align::Centre).Wrapped())
                        .Id("text")
                        .Into(boss.lastFightText))
        .Id("last-fight")
        .Into(boss.lastFightView)
        .Hidden();
}

Node Attack(Boss& boss) {
    Node tickets = ui::Stack({}, ui::Icon("items/BossTicket", 44),
                             ui::Label(Text::Literal("0"), Theme::LabelText)
                                 .Id("count")
                                 .At(Anchor::BottomRight, {-5, 2})
                                 .Into(boss.bossTicketsBalance))
                       .Id("tickets")
                       .Size(60)
                       .Background("ui/cell-epic");
    // UpdateUi turns the button off while no ticket is held; the click itself is connected in the
    // controller's OnCreate.
    return ui::Row({.gap = Theme::Padding}, std::move(tickets),
                   ui::Button("fight", "icons/sword", Text::Key("PersonalBoss.Fight"), Style::Primary)
                       .Grow()
                       .Into(boss.attackButton));
}

Node Window(Boss& boss, const GameConfiguration& configuration) {
    // Not hidden here: UpdateUi decides before each opening, from the ticket count.
    Node hint = ui::Label(Text::Key("PersonalBoss.NoTickets"), Theme::PaperBody.Colored(Theme::MutedOnPaper))
                    .Id("no-tickets")
                    .Into(boss.noTicketsView);
    Node content = ui::Column({.gap = Theme::Padding}, Portrait(boss), Health(boss), Stats(boss, configuration),
                              Rewards(configuration), LastFight(boss), Attack(boss), std::move(hint));
    return ui::Popup(boss, "boss", Text::Key("PersonalBoss.Title"), std::move(content));
}

/// The damage dealt and the running time, at the top while the fight lasts. It opens and closes as a popup
/// does, but lets every tap through to the battle.
Node FightCounter(Boss& boss, PopupController& counter) {
    const TextStyle caption = Theme::TinyLabel.Colored(Theme::Muted);
    Node damage =
        ui::Row({.gap = Theme::Gap}, ui::Icon("icons/skull", 36),
                ui::Column({.gap = 0, .align = Align::Start}, ui::Label(Text::Key("PersonalBoss.Damage"), caption),
                           ui::Label(Text::Literal("0"), Theme::Damage.Colored(Theme::Highlight))
                               .Id("damage")
                               .Into(boss.totalDamageView)));
    Node clock = ui::Row(
        {.gap = 6}, ui::Icon("icons/hourglass", 30),
        ui::Label(Text::Literal("00:00"), Theme::ButtonText).Id("clock").Width(64).Do([&boss](Object& label) {
            // The timer joins the label on one object, which is why Require finds its text view
            // there.
            auto& timer = label.Add<TimerComponent>();
            timer.timeView = label.Require<Label>();
            boss.battleTimeComponent = timer;
        }));
    Node panel = ui::Row({.gap = Theme::SectionGap, .padding = {Theme::Padding + 4, Theme::Gap}}, std::move(damage),
                         std::move(clock))
                     .Name("window")
                     .Background("ui/panel")
                     .At(Anchor::Top, {0, -Theme::Padding});
    // The popup's clip also fades a backdrop; this one has nothing to show.
    Node layer = ui::Stack({}, Node().Name("backdrop"), std::move(panel))
                     .Id("boss-fight")
                     .Pointer(PointerMode::Ignore)
                     .With<Animator>(std::string("popup"))
                     .With<AnimationEventRelay>();
    // Both the screen and the layer ignore the pointer, so that neither holds back a tap meant for
    // the battle.
    return ui::Screen(Theme::Order::Hud + 2, std::move(layer))
        .Pointer(PointerMode::Ignore)
        .Do([&counter](Object& screen) {
            // Here panel means the whole layer built above, child 0 of the screen, which carries
            // the animator and the event relay.
            Object& panel = screen.Child(0);
            counter.canvas = screen.Require<Canvas>();
            counter.animator = panel.Require<Animator>();
            counter.animationEvents = panel.Require<AnimationEventRelay>();
            // Starts closed, with the canvas off and the layer inactive, until AttackBossClicked
            // opens it.
            counter.canvas->SetEnabled(false);
            panel.SetActive(false);
        });
}

Object& AddLair(Object& ground) {
    Object& lair = ground.Parent()->AddChild("lair");
    // Placed right after the ground under the same parent, so the ground must have a parent, and
    // the lair takes up its position among the siblings.
    lair.SetSiblingIndex(ground.SiblingIndex() + 1);
    for (const char* layer : LairLayers) lair.AddChild().Add<Sprite>(layer);
    lair.SetActive(false);
    return lair;
}

}  // namespace

PersonalBossController& AddPersonalBoss(Object& parent, OfflineGameService& rules, const Battle& battle,
                                        Object& ground) {
    Object& object = parent.AddChild("personal boss");
    auto& boss = object.Add<Boss>(rules);
    const GameConfiguration& configuration = rules.gameConfiguration;
    boss.levelController = battle.levels;
    boss.bossTeamContext = battle.scene.bossSide;
    boss.baseBossStats = configuration.baseBossStats;
    boss.bossTemplate = BossTemplate(Look, battle.heroSide, {});
    // The order is a rule: SwitchScene takes index 1 for the lair and shows the rest outside a
    // fight.
    boss.backgrounds = {ground, AddLair(ground)};
    // The stage banner is optional; when found, it is hidden for the length of a fight.
    if (Object* banner = FindWidget(battle.hud, "stage")) boss.disabledObjects.emplace_back(*banner);

    // A popup of its own on a child object, so it can be open while the boss window is closed.
    auto& counter = object.AddChild("fight counter").Add<PopupController>();
    boss.totalDamagePopup = counter;
    counter.Owner().Spawn(FightCounter(boss, counter));

    object.Spawn(Window(boss, configuration));
    // The stage is made last, from a boss whose side, template and base stats are already set.
    battle.levels.personalBossTemplate = PersonalBossStage(battle.scene, boss);
    return boss;
}

void AddPersonalBossBadge(Object& button, PersonalBossController& boss) {
    // The first Into ties the count's label, the second the component added just before it. The
    // badge stays hidden until UpdateBadge finds a ticket and a valid gate. This function doesn't
    // set menuButton, and while that is unbound no gate is checked.
    button.Spawn(ui::Badge(Text::Literal("0"))
                     .Id("badge")
                     .Into(boss.notificationCount)
                     .With<NotificationComponent>()
                     .Into(boss.notificationComponent)
                     .Hidden());
}

}  // namespace quellmor
