/*
 * Assembles the battle under one root object: the field, the two sides, the controllers, the
 * screens and the scene that the stage scripts work on. AddBattle creates the controllers first
 * and then spawns the screens, whose nodes fill the controllers' handles with the labels, buttons
 * and bars they drive. Hits and kills from the rules are passed on to the notifications, the stage
 * progress and the skill bar. Last, it gathers the parts into a StageScene, fills its points and
 * templates and binds the scripts. Handles filled by a screen must not be used before that screen
 * is spawned.
 */
#include "battle/combat/HitResult.h"
#include "battle/field/Battle.h"
#include "battle/hud/SkillBarScreen.h"
#include "battle/hud/SkillController.h"
#include "battle/metrics/MetricsCalculator.h"
#include "core/events/GameEventsHandler.h"
#include "platform/world/Animator.h"
#include "platform/world/SortingGroup.h"
#include "presentation/audio/AudioController.h"
#include "presentation/kit/Buttons.h"
#include "presentation/notifications/CountdownScreen.h"
#include "presentation/notifications/NotificationController.h"
#include "presentation/popup/PopupScreen.h"

namespace quellmor {
namespace {

using ui::Node;

// Has to stay above the orders the fighters take from their depth, or the effects in the field
// would vanish behind them.
constexpr int FieldEffectsOrder = 1100;

/// The world's places, in world units from the stage's centre. The hero's home leaves its cape clear of the
/// buttons down the screen's left side.
constexpr Vec2 HeroHome{-1.1f, -1.3f};
// Places go into the scene in this order, so a script that picks one by index depends on it.
// Adding a point here is enough to create its place.
constexpr Vec2 WavePoints[] = {{0.5f, -0.8f}, {1.7f, -1.3f}, {0.7f, -1.85f}};
constexpr Vec2 BossSky{1.1f, 3.2f};
// A little further back than the hero, who is drawn over it when they meet.
constexpr Vec2 BossPlace{1.1f, -1.18f};

// The boss templates are built in this order, so a name's position here is its index in the
// scene's list.
const std::vector<std::string> Bosses{"boss-warrior", "boss-archer", "boss-paladin", "boss-assassin",
                                      "boss-wizard"};

/// Keeps what the stage scripts point at for as long as the scene lasts.
struct StageSceneHolder final : Component {
    // Held by pointer, so the scene keeps one address for the scripts and for the reference that
    // AddBattle returns.
    std::unique_ptr<StageScene> scene;
};

Object& Place(Object& field, const char* name, Vec2 at) {
    Object& place = field.AddChild(name);
    place.position = at;
    return place;
}

// The effect starts inactive, so nothing plays until its user switches the object on.
Object& Effect(Object& field, const char* name, const char* effect) {
    Object& object = field.AddChild(name);
    object.Add<ParticleEffect>(effect);
    object.SetActive(false);
    return object;
}

// The label and the bar are written into the stage controller's own handles, through which it can
// change them later. The controller must therefore outlive the banner.
Node StageBanner(StageController& stage) {
    return ui::Column({.gap = 4, .align = Align::Centre},
                      ui::Label(Text::Key("Stage.Label", {TextArgument(1)}), Theme::ButtonText)
                          .Id("label")
                          .Into(stage.currentStage),
                      ui::Row({.gap = Theme::Gap, .align = Align::Centre},
                              ui::Bar(ui::BarColor::Gold, 20, stage.progressSlider).Id("bar").Width(260),
                              ui::Icon("icons/skull", 34)))
        .Id("stage")
        .At(Anchor::Top, {0, -110})
        .Pointer(PointerMode::Ignore);
}

/// A banner that pops in, holds and fades, and says "Completed" when it is gone.
Node Banner(std::string id, Node face, Handle<Canvas>& canvas, Handle<AnimationEventRelay>& relay) {
    // Three layers: the innermost is the named face, the middle one carries the id, the animator
    // and the relay and starts hidden, and the outermost lets the pointer through. The relay's
    // owner is thus the middle layer, which AddBattle uses as the root of the boss warning.
    Node banner = ui::Stack({}, std::move(face)).Name("banner");
    // Over the level-up banner, which a boss's fall often brings at the same moment.
    return ui::Screen(Theme::Order::Hud + 6, ui::Stack({}, ui::Stack({}, std::move(banner))
                                                               .Id(std::move(id))
                                                               .At(Anchor::Centre, {0, 250})
                                                               .Hidden()
                                                               .With<Animator>(std::string("banner"))
                                                               .With<AnimationEventRelay>()
                                                               .Into(relay))
                                                 .Pointer(PointerMode::Ignore))
        .Do([&canvas](Object& screen) {
            // The handle belongs to the caller's controller and is captured by reference, so that
            // controller must still exist when the screen is spawned. The canvas starts disabled,
            // and whoever shows the banner has to enable it as well as the hidden layer.
            canvas = screen.Require<Canvas>();
            canvas->SetEnabled(false);
        });
}

Node Ribbon(Node content) {
    return ui::Stack({.padding = {36, 14, 36, 26}}, std::move(content)).Background("ui/ribbon");
}

// The buttons go into slots 0 and 1 of continueButtons, the order in which
// PlayerDeadController::Open reads them: advertisement first, then gems. Both slots must exist
// beforehand, since at() throws on a missing one. The window has no close button, so it is left by
// continuing or by the countdown.
Node DeathWindow(PlayerDeadController& death, OfflineGameService& rules) {
    // Read once, while the window is built. PlayerDeadController reads the price again for its
    // check and its payment, so a price changed later would not reach this label.
    const std::string price = std::to_string(rules.gameConfiguration.gemsRespawnPrice);
    Node content = ui::Column(
        {.gap = Theme::Padding, .align = Align::Centre}, ui::Icon("icons/skull", 72),
        ui::Label(Text::Key("Death.Body"), Theme::PaperBody),
        ui::Row({.gap = Theme::Gap},
                ui::Button("ads", "icons/advert", Text::Key("Death.Ads"), Style::Secondary)
                    .Grow()
                    .Into(death.continueButtons.at(0))
                    .OnClick(death, &PlayerDeadController::ContinueAds),
                ui::Button("gems", "icons/gem", Text::Literal(price), Style::Price)
                    .Grow()
                    .Into(death.continueButtons.at(1))
                    .OnClick(death, &PlayerDeadController::ContinueGems))
            .Width(400),
        ui::Label(Text::Key("Death.AutoClose", {TextArgument("10")}), Theme::PaperLabel.Aligned(Align::Centre))
            .Id("countdown")
            .Into(death.autoCloseTimeView));
    return ui::Popup(death, "death", Text::Key("Death.Title"), std::move(content), ui::CloseButton::None);
}

// Passes the results of combat on to the notifications. The owner only serves to find the scene.
void ShowHits(OfflineGameService& rules, Object& owner) {
    NotificationController& notices = NotificationController::Instance(owner.GetScene());
    rules.onHit.Add(notices, [&notices](const HitResult& hit) {
        // A hit is shown over the defender, so one without a defender or a notification point is
        // dropped.
        if (!hit.defender || !hit.defender->notificationPosition) return;
        notices.OnHitResult({.position = hit.defender->notificationPosition->WorldPosition(),
                             .damage = hit.damage,
                             .isHit = hit.isHit,
                             .isCrit = hit.isCrit,
                             .isBlocked = hit.isBlock});
    });
    rules.onKill.Add(notices, [&notices](const KillResult& kill) {
        // A kill is shown over the attacker, who gains the experience, so it is the attacker's
        // point that must exist. The defender is needed for its type alone.
        if (!kill.attacker || !kill.defender || !kill.attacker->notificationPosition) return;
        notices.OnKillResult({.position = kill.attacker->notificationPosition->WorldPosition(),
                              .killedType = kill.defender->stats.playerType,
                              .exp = kill.exp});
    });
}

}  // namespace

// The order of the steps matters: controllers come before the screens that fill them, and the
// scripts are bound once the scene is complete. No hero is spawned here.
Battle AddBattle(Object& root, OfflineGameService& rules, const FighterKit& kit) {
    Object& battle = root.AddChild("battle");
    Object& field = battle.AddChild("field");
    // What flies and bursts in the field is drawn over the fighters, who sort themselves by depth below it.
    field.Add<SortingGroup>(FieldEffectsOrder);
    Object& sides = battle.AddChild("sides");
    auto& heroSide = sides.Add<PlayerContext>();
    // The wave and the boss have separate contexts of the same type, each on its own child object,
    // so that the attack controller and the scripts can address them apart.
    auto& waveSide = sides.AddChild("wave").Add<EnemyContext>();
    auto& bossSide = sides.AddChild("boss").Add<EnemyContext>();
    auto& camera = battle.Add<FollowCamera>();
    // Both limits are the stage's centre, so they span no distance for the camera to travel.
    camera.limits = {Vec2{0, 0}, Vec2{0, 0}};

    auto& heroes = sides.Add<PlayerController>();
    auto& attacks = sides.Add<AttackController>();
    attacks.playerContext = heroSide;
    attacks.enemyContext = waveSide;
    attacks.bossContext = bossSide;
    heroes.playerContext = heroSide;
    heroes.field = field;
    // Must be set before the StageScene is built below, which dereferences this handle.
    heroes.spawnPoint = Place(field, "hero home", HeroHome);
    heroes.audioController = AudioController::Instance(root.GetScene());
    heroes.heroTemplate = HeroTemplate(rules.gameState);

    Object& hud = battle.AddChild("hud");
    auto& levels = hud.Add<LevelController>();
    levels.stageParent = battle.AddChild("stages");
    // The balance tool, for a designer to switch on.
    Object& metrics = battle.AddChild("metrics");
    metrics.SetActive(false);
    levels.onStageStarted.Add(metrics.Add<MetricsCalculator>(), &MetricsCalculator::OnStageStart);
    auto& stage = hud.Add<StageController>();
    stage.levelController = levels;
    stage.gameAnimator = hud.Add<GameAnimator>();
    stage.colors = {Color::Rgb(0xFFFFFF), Theme::Highlight};
    rules.onKill.Add(stage, &StageController::OnKillResult);

    auto& death = battle.AddChild("death").Add<PlayerDeadController>();
    death.levelController = levels;
    death.playerController = heroes;
    death.timerEntity = death.Owner().Add<TimerEntity>();
    // Makes the two empty slots that DeathWindow fills through at(), so it has to come before that
    // window is built.
    death.continueButtons.resize(2);

    auto& respawn = hud.AddChild("respawn").Add<PlayerRespawnController>();
    auto& waves = hud.AddChild("waves").Add<WaveController>();
    auto& bossIntro = hud.AddChild("boss intro").Add<BossIntroController>();
    auto& results = hud.AddChild("results").Add<StageResultController>();

    auto& arrival = battle.Add<BossAppearAnimator>();
    arrival.teamContext = bossSide;
    // The boss has two places, one high above the field and one on the ground, and both are also
    // handed to the scripts through the scene.
    arrival.spawnPoint = Place(field, "boss sky", BossSky);
    arrival.startBattlePoint = Place(field, "boss place", BossPlace);
    arrival.gameAnimator = battle.Add<GameAnimator>();
    arrival.groundEffect = Effect(field, "boss landing", "ground-slam");
    arrival.disappearPortal = Effect(field, "portal", "portal");
    arrival.disappearCharge = Effect(field, "portal charge", "portal-charge");
    arrival.disappearBuff = Effect(field, "portal flash", "portal-buff");

    // Empty until the battle screen is spawned, which is why the skill bar is bound after the
    // Spawn call and not while the nodes are put together.
    Handle<SkillController> skillBar;
    Node battleScreen = ui::Stack(
        {}, StageBanner(stage),
        ui::Countdown(respawn, "respawn", "icons/skull", Text::Key("Stage.Respawn")).At(Anchor::Centre, {0, 60}),
        ui::Countdown(waves, "wave", "icons/sword", Text::Key("Stage.NextWave")).At(Anchor::Centre, {0, 60}),
        ui::SkillBar().At(Anchor::BottomEdge, {0, Theme::NavigationHeight}).Into(skillBar));
    // One order below the HUD's own, and hidden until the game has loaded.
    Object& screen = hud.Spawn(ui::Screen(Theme::Order::Hud - 1, std::move(battleScreen)).Hidden());
    GameEventsHandler::Instance(root.GetScene()).OnGameLoaded(screen, [&screen] { screen.SetActive(true); });
    // Bound before a hero has been spawned, so the bar is already listening when the first one is
    // created.
    BindSkillBar(skillBar->Owner(), heroes.onPlayerCreated, rules.onKill);
    hud.Spawn(Banner("boss-warning",
                     Ribbon(ui::Row({.gap = Theme::Gap, .align = Align::Centre}, ui::Icon("icons/skull", 40),
                                    ui::Label(Text::Key("Stage.BossWarning"), Theme::Heading))),
                     bossIntro.canvas, bossIntro.animationEvents));
    // The relay's handle is filled by the Spawn above, so this line cannot move ahead of it.
    bossIntro.root = bossIntro.animationEvents->Owner();
    // This banner's label goes to the results controller, which can then put in the number of the
    // stage cleared; the 1 is just its first value. The lost banner has a fixed text and needs no
    // such handle.
    hud.Spawn(Banner("stage-cleared",
                     Ribbon(ui::Label(Text::Key("Stage.Cleared", {TextArgument(1)}), Theme::ButtonText)
                                .Into(results.stageClearSettings.stageClearText))
                         .Child(ui::Effect("banner-sparkles")),
                     results.stageClearSettings.canvas, results.stageClearSettings.animationEvents));
    hud.Spawn(Banner("stage-lost", Ribbon(ui::Label(Text::Key("Stage.Lost"), Theme::Heading)),
                     results.stageLostSettings.canvas, results.stageLostSettings.animationEvents));
    // Spawned under the controller's own object, after the slots and handles it writes to have
    // been set up.
    death.Owner().Spawn(DeathWindow(death, rules));
    ShowHits(rules, battle);

    auto& holder = battle.Add<StageSceneHolder>();
    // The values are matched to the fields by position, so a field added to or moved within
    // StageScene must be added or moved here too. The empty entries are lists, filled just below.
    holder.scene = std::make_unique<StageScene>(StageScene{heroSide,
                                                           waveSide,
                                                           bossSide,
                                                           heroes,
                                                           attacks,
                                                           levels,
                                                           stage,
                                                           death,
                                                           respawn,
                                                           waves,
                                                           bossIntro,
                                                           arrival,
                                                           results,
                                                           camera,
                                                           AudioController::Instance(root.GetScene()),
                                                           field,
                                                           *heroes.spawnPoint,
                                                           {},
                                                           *arrival.spawnPoint,
                                                           *arrival.startBattlePoint,
                                                           {},
                                                           {}});
    StageScene* scene = holder.scene.get();
    // Three points give three places with the same name, told apart by their position in the list
    // and not by a lookup.
    for (std::size_t i = 0; i < std::size(WavePoints); ++i)
        scene->wavePoints.emplace_back(Place(field, "wave point", WavePoints[i]));
    // One template for each configured monster, in the order in which the configuration lists
    // them. The hero's side is passed along, as it is for the bosses.
    for (const auto& [monster, rig] : rules.gameConfiguration.monsters)
        scene->monsters.push_back(MonsterTemplate(monster, heroSide, kit));
    for (const std::string& look : Bosses) scene->bosses.push_back(BossTemplate(look, heroSide, kit));
    // Comes last, because the scripts are given the scene with its points, monsters and bosses
    // already in it.
    BindStageScripts(*scene);
    // The result holds references to objects under the battle root, so it must not be used after
    // that root is destroyed.
    return {heroes, heroSide, death, levels, field, hud, *scene};
}

}  // namespace quellmor
