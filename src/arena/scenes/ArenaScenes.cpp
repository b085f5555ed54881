/*
 * Builds the two arena scenes, the duel and the control point, from code. AddArenaScenes registers
 * a builder for each with the network; a builder adds the shared BattleRoomManager and the mode's
 * own manager, then the ground, the spawn points and the overlay, and gives the managers handles
 * to the parts they drive. The control point also gets a crystal, a walkable area, score texts and
 * a larger board. Order matters within a builder, since the board's nodes write into the managers'
 * fields and lists, which must have their final size by then.
 */
#include "arena/scenes/ArenaScenes.h"

#include <span>
#include <utility>

#include "arena/controlpoint/CrystalArea.h"
#include "arena/controlpoint/CrystalTowerManager.h"
#include "arena/duel/DuelRoomManager.h"
#include "arena/heroes/PhotonSpawnPoint.h"
#include "arena/match/BattleRoomManager.h"
#include "arena/network/PhotonNetwork.h"
#include "arena/network/PhotonView.h"
#include "arena/scenes/ArenaLayout.h"
#include "arena/scenes/HeroBadge.h"
#include "arena/scenes/StartMatchAnimation.h"
#include "arena/scenes/TeamColors.h"
#include "battle/hud/SkillController.h"
#include "core/rules/OfflineGameService.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/layout/Widget.h"
#include "platform/ui/text/Label.h"
#include "platform/world/Animator.h"
#include "platform/world/SortingGroup.h"
#include "platform/world/Sprite.h"
#include "presentation/kit/Basics.h"
#include "presentation/kit/Theme.h"
#include "presentation/motion/ScaleMotions.h"
#include "presentation/notifications/NotificationScreen.h"
#include "presentation/tween/GameAnimator.h"
#include "presentation/tween/Shortcuts.h"
#include "presentation/views/SortingGroupController.h"

namespace quellmor {
namespace {

using ui::Node;

// Listed from the sky to the ground, the order in which AddGround adds them.
constexpr const char* DuelLayers[] = {"arena/duel-sky", "arena/duel-stands", "arena/duel-ground"};
constexpr const char* CrystalLayers[] = {"arena/crystal-sky", "arena/crystal-ruins", "arena/crystal-ground"};
/// Under the fighters, who sort themselves from 100 up.
constexpr int GroundOrder = 10;
/// The middle of the fighting ground, where the crystal stands, and the band that taps can walk to.
constexpr Vec2 Middle{0, -1.3f};
constexpr Vec2 WalkableSize{5.2f, 1.5f};
/// The layer of the walkable ground, which only tap-to-move looks at.
constexpr int GroundLayer = 8;
/// The half-axes of the crystal's area, which its platform and glow are drawn to: their pictures share one
/// canvas, with the platform's rim and the glow's dashed ring on the ellipse of `RimInPicture`.
constexpr Vec2 CrystalRadii{0.95f, 0.36f};
constexpr Vec2 RimInPicture{2.48f, 0.88f};
constexpr std::pair<const char*, const char*> CrystalGround[] = {{"crystal platform", "arena/crystal-platform"},
                                                                 {"crystal area", "arena/crystal-area"}};
constexpr float CrystalScale = 0.5f;
constexpr FloatRange FieldDepth{-2.0f, -0.6f};

/// Hides the stage's ground while the arena's own is up, as the personal boss's lair does.
class ArenaGround final : public Component {
public:
    Handle<Object> stageGround;

    void OnEnable() override {
        if (stageGround) stageGround->SetActive(false);
    }
    // Tied to the component's own switching, so the stage's ground comes back whenever the arena
    // scene is turned off, with no call from the mode.
    void OnDisable() override {
        if (stageGround) stageGround->SetActive(true);
    }
};

/// Lowers the stage's skill bar into the place of the main menu, which is away while the arena is up, so that no
/// empty band is left under the bar.
class LoweredSkillBar final : public Component {
public:
    Handle<Widget> skillBar;

    void OnEnable() override {
        if (!skillBar) return;
        // The offset is read at each enabling, not assumed, so OnDisable puts the bar back exactly
        // where it was found.
        _raised = skillBar->GetPlacement().offset;
        skillBar->EditPlacement().offset = {};
    }
    void OnDisable() override {
        if (skillBar) skillBar->EditPlacement().offset = _raised;
    }

private:
    Vec2 _raised;
};

// What a builder needs to know of its mode. The registered lambda keeps a copy; the layers in it
// are only a view, which stays valid because the arrays above last as long as the program.
struct ArenaSetup {
    BattleDefinition definition;
    std::int64_t matchMaxTime = 0;
    std::span<const char* const> layers;
};

// The layers hang under one sorting group, so the whole ground sorts as a single thing at order
// 10. The ground is returned so that the control point can add its platform and glow to the same
// group.
Object& AddGround(Object& scene, std::span<const char* const> layers, Object& stageGround) {
    Object& ground = scene.AddChild("ground");
    ground.Add<SortingGroup>(GroundOrder);
    for (const char* layer : layers) ground.AddChild().Add<Sprite>(layer);
    scene.Add<ArenaGround>().stageGround = stageGround;
    // A scene without a skill bar simply goes without this step.
    if (const auto* skills = scene.GetScene().Find<SkillController>())
        scene.Add<LoweredSkillBar>().skillBar = skills->Owner().Require<Widget>();
    return ground;
}

// Slot, spawn point and place share one index, and the teams alternate along it: with two teams of
// two, slots 0 and 2 are team 0, slots 1 and 3 team 1. The order in spawnPoints must stay that of
// SlotPlaces, since the crystal board numbers its rows the same way.
void AddSlots(Object& scene, BattleRoomManager& core, const BattleDefinition& definition) {
    const std::vector<SlotPlace> places = SlotPlaces(definition);
    for (std::size_t index = 0; index < places.size(); ++index) {
        Object& slot = scene.AddChild("slot " + std::to_string(index));
        slot.position = places[index].position;
        auto& point = slot.Add<PhotonSpawnPoint>();
        point.teamId = places[index].teamId;
        point.characterDirection = places[index].direction;
        point.index = static_cast<std::int32_t>(index);
        point.teamMarkerTemplate = HeroMarkerTemplate(point.teamId);
        core.spawnPoints.emplace_back(point);
    }
}

// Fills the timeView of the room manager, so a board holds one clock. The fixed width keeps the
// pill from changing size as the digits change.
Node Clock(BattleRoomManager& core) {
    return ui::Pill(
        ui::Row({.gap = 6}, ui::Icon("icons/hourglass", 28),
                ui::Label(Text::Literal("00:00"), Theme::ButtonText).Id("clock").Width(64).Into(core.timeView)));
}

/// Big figures over a busy ground: a heavy ink stroke, as the headlines have but bolder for their size.
TextStyle CountdownText(float size, Color color) {
    TextStyle style = Theme::Outlined(Font::Strong, size).Colored(color);
    // The stroke follows the size: about 7.9 for the figures of 110 and 5.1 for the word of 72.
    style.outline = size / 14;
    return style;
}

/// Shown when every hero is ready; the countdown plays as it is shown.
Node Countdown(BattleRoomManager& core) {
    // The shade darkens the bright stands behind the figures, and the rays shine round it.
    Node shade = ui::Icon("arena/countdown-shade", 300);
    Node rays = ui::Icon("ui/rays", 340).Setup<Image>([](Image& image) {
        image.color = Theme::Highlight.WithAlpha(0.45f);
    });
    Node number = ui::Label(Text::Literal("3"), CountdownText(110, Theme::Highlight)).Id("number").Name("number");
    Node fight = ui::Label(Text::Key("ArenaMatch.Fight"), CountdownText(72, Color::Rgb(0xFFFFFF)))
                     .Id("fight")
                     .Name("fight")
                     .Hidden();
    // Later children lie on top, so the shade comes first and the texts last.
    Node face = ui::Stack({}, std::move(shade), std::move(rays), std::move(number), std::move(fight)).Name("face");
    return ui::Stack({}, std::move(face))
        .Id("countdown")
        .At(Anchor::Centre, {0, 200})
        .Do([&core](Object& countdown) {
            auto& animation = countdown.Add<StartMatchAnimation>();
            animation.roomManager = core;
            // The lookups go by the names given above and their results are used directly, so a
            // renamed node must be renamed here too.
            animation.face = *countdown.Find("face");
            animation.number = countdown.Find("number")->Require<Label>();
            animation.fight = *countdown.Find("fight");
            // The manager gets the whole hidden object, not the component, because showing the
            // object is what starts the countdown.
            core.startMatchAnimation = countdown;
        })
        .Hidden();
}

/// The overlay, with the mode's own board at the top.
void AddOverlay(Object& scene, BattleRoomManager& core, Node board) {
    // The layer and the screen both ignore the pointer, so taps over the overlay reach the field
    // beneath it.
    Node layer = ui::Stack({}, std::move(board).At(Anchor::Top, {0, -96}), Countdown(core))
                     .Id("arena")
                     .Pointer(PointerMode::Ignore);
    Object& screen = scene.Spawn(ui::Screen(Theme::Order::Hud + 2, std::move(layer)).Pointer(PointerMode::Ignore));
    core.canvas = screen.Require<Canvas>();
    core.canvas->interactive = false;
    // The overlay starts switched off; the room manager holds its canvas to turn it on.
    core.canvas->SetEnabled(false);
}

// The room manager is added first, as the duel manager, the slots and the overlay all take a
// reference to it.
void BuildDuel(Object& scene, const ArenaSetup& setup, OfflineGameService& rules, Object& stageGround) {
    auto& core = scene.Add<BattleRoomManager>(rules.gameConfiguration);
    auto& duel = scene.Add<DuelRoomManager>(rules);
    duel.roomManager = core;
    duel.matchMaxTime = setup.matchMaxTime;
    AddGround(scene, setup.layers, stageGround);
    AddSlots(scene, core, setup.definition);
    AddOverlay(scene, core, Clock(core).Id("board"));
}

// Writes into the list element of this team, so teamScoreViews must already hold that many entries
// and must not be resized before the node is spawned.
Node TeamScore(CrystalTowerManager& tower, std::int32_t team) {
    return ui::Pill(ui::Row({.gap = 4}, ui::Icon("arena/icon-crystal", 26),
                            ui::Label(Text::Literal("0"), Theme::ButtonText.Colored(ArenaTeamColor(team)))
                                .Width(44)
                                .Id("score")
                                .Into(tower.teamScoreViews[team])))
        .Id("team-" + std::to_string(team));
}

/// A fallen hero's countdown, which shrinks away as the hero comes back.
Node RespawnDial(CrystalTowerManager& tower, PlayerCrystalData& entry) {
    // The callback keeps references to the tower and the entry and runs when the dial is built, so
    // both must stay in place until then.
    return ui::Dial("icons/skull", 32, entry.respawnFill).Id("respawn").Hidden().Do([&tower, &entry](Object& dial) {
        auto& closing = dial.Add<Scale>();
        closing.from = {1, 1};
        closing.to = {0, 0};
        closing.duration = Utils::QuickMotion;
        closing.playOnEnable = true;
        closing.disableOnComplete = true;
        // Copied from the tower at that moment, which is why BuildControlPoint sets the tower's
        // animator before it adds the overlay.
        closing.gameAnimator = tower.gameAnimator;
        // Left off, because enabling it is what plays the shrinking; the respawn view gets it as
        // its scaleDownComponent.
        closing.SetEnabled(false);
        auto& view = dial.Add<PlayerRespawnView>();
        view.canvas = dial;
        view.fillImage = entry.respawnFill;
        view.scaleDownComponent = closing;
        entry.playerRespawnView = view;
    });
}

// The index is the slot's index, not a place within the team, so row and entry i belong to the
// hero of spawn point i.
Node PlayerRow(CrystalTowerManager& tower, std::int32_t index, std::int32_t team) {
    PlayerCrystalData& entry = tower.playerCrystalDataList[index];
    Node respawn = RespawnDial(tower, entry);
    return ui::Row({.gap = 4}, std::move(respawn),
                   ui::Label(Text::Literal(""), Theme::TinyLabel.Colored(ArenaTeamColor(team)))
                       .Width(96)
                       .Id("name")
                       .Into(entry.nickNameView),
                   ui::Label(Text::Literal("0"), Theme::SmallLabel.Colored(Theme::Highlight))
                       .Width(34)
                       .Id("score")
                       .Into(entry.scoreView))
        .Id("player-" + std::to_string(index))
        .Do([&entry](Object& row) { entry.gameAnimator = row.Add<GameAnimator>(); });
}

Node CrystalBoard(CrystalTowerManager& tower, BattleRoomManager& core, const std::vector<SlotPlace>& places,
                  int teams) {
    Node scores = ui::Row({.gap = Theme::Gap});
    for (int team = 0; team < teams; ++team) {
        // The clock goes in once, before the team at the middle: with two teams the order is team
        // 0, clock, team 1; with three it is team 0, clock, team 1, team 2.
        if (team == teams / 2) scores = std::move(scores).Child(Clock(core));
        scores = std::move(scores).Child(TeamScore(tower, team));
    }
    Node players = ui::Row({.gap = Theme::SectionGap, .align = Align::Start});
    for (int team = 0; team < teams; ++team) {
        Node column = ui::Column({.gap = 2});
        // Goes through all places for each team, because a team's slots are not neighbours: with
        // two teams of two, the first column holds players 0 and 2, the second 1 and 3.
        for (std::size_t index = 0; index < places.size(); ++index) {
            if (places[index].teamId == team)
                column = std::move(column).Child(PlayerRow(tower, static_cast<std::int32_t>(index), team));
        }
        players = std::move(players).Child(std::move(column));
    }
    return ui::Column({.gap = 4, .align = Align::Centre}, std::move(scores), ui::Panel(std::move(players)))
        .Id("board");
}

// The collider template that the tower uses for characters. It sits on the layer that raycasts
// ignore, so that it does not catch a tap meant for the ground.
ObjectTemplate CrystalMarker() {
    return [](Object& marker) {
        marker.name = "crystal marker";
        auto& collider = marker.Add<Collider>();
        collider.shape = Collider::Shape::Circle;
        collider.size = {0.2f, 0.2f};
        collider.layer = Physics::IgnoreRaycastLayer;
    };
}

void AddCrystal(Object& scene, Object& ground, CrystalTowerManager& tower) {
    for (const auto& [name, picture] : CrystalGround) {
        Object& layer = ground.AddChild(name);
        layer.position = Middle;
        // Shrinks the picture until its rim of 2.48 by 0.88 measures 0.95 by 0.36, a scale of
        // about 0.383 across and 0.409 up. New art with another rim needs RimInPicture changed, or
        // the drawn ring no longer matches the area.
        layer.scale = {CrystalRadii.x / RimInPicture.x, CrystalRadii.y / RimInPicture.y};
        layer.Add<Sprite>(picture);
    }
    // The area takes the same middle and radii as the pictures, so the ring a player sees is the
    // one that counts.
    auto& volume = scene.AddChild("crystal trigger").Add<CrystalArea>();
    volume.Owner().position = Middle;
    volume.radii = CrystalRadii;
    tower.crystalAreaCollisionHandler = volume;

    // A child of the scene and not of the ground, whose group would hold it under the fighters;
    // here it can be sorted among them.
    Object& crystal = scene.AddChild("crystal");
    crystal.position = Middle + Vec2{0, 0.05f};
    crystal.scale = {CrystalScale, CrystalScale};
    auto& sprite = crystal.Add<Sprite>("arena/crystal");
    // The pivot lies 20/256, about 0.08, of the way up the picture, so the object's position marks
    // the crystal's foot and the depth is judged from where it stands.
    sprite.pivot = {0.5f, 20.0f / 256};
    crystal.Add<SortingGroup>();
    auto& depth = crystal.Add<SortingGroupController>();
    // Runs from high to low, as a lower figure is nearer to the viewer: the front of the field at
    // -2.0 pairs with 1000 and the back at -0.6 with 100, still above the ground's 10.
    depth.range = {1000, 100};
    depth.yPositionRange = FieldDepth;
}

// Has no picture, only a collider round the same middle as the crystal. The control point hands it
// to its tower as movementCollider; the duel builder adds none.
Object& AddWalkableGround(Object& scene) {
    Object& walkable = scene.AddChild("walkable ground");
    walkable.position = Middle;
    auto& collider = walkable.Add<Collider>();
    collider.size = WalkableSize;
    collider.layer = GroundLayer;
    return walkable;
}

// The texts live on canvases in the world, not on the overlay, so they need their own order to be
// drawn over the fighters.
Handle<TextNotificationPool> AddScoreTexts(Object& scene) {
    Object& object = scene.AddChild("score texts");
    auto& pool = object.Add<TextNotificationPool>();
    pool.maxPoolSize = 12;
    pool.viewTemplate =
        ui::FloatingText(ui::Label({}, Theme::Damage.Colored(Theme::Highlight)).Name("text").Id("points"),
                         "text-drift", Canvas::Mode::World)
            .Do([](Object& text) { text.Require<Canvas>().order = Theme::Order::OverWorld; });
    return pool;
}

void BuildControlPoint(Object& scene, const ArenaSetup& setup, OfflineGameService& rules, Object& stageGround,
                       const ArenaContent& content) {
    auto& core = scene.Add<BattleRoomManager>(rules.gameConfiguration);
    auto& tower = scene.Add<CrystalTowerManager>(rules);
    tower.battleRoomManager = core;
    // The builder does not add the PhotonView itself: it must already be on the scene object when
    // this runs.
    tower.photonView = scene.Require<PhotonView>();
    tower.matchMaxTime = setup.matchMaxTime;
    tower.incomePerSecond = content.incomePerSecond;
    tower.incomePerKill = content.incomePerKill;
    tower.characterColliderTemplate = CrystalMarker();
    tower.gameAnimator = scene.Add<GameAnimator>();
    Object& ground = AddGround(scene, setup.layers, stageGround);
    AddSlots(scene, core, setup.definition);
    AddCrystal(scene, ground, tower);
    tower.movementCollider = AddWalkableGround(scene).Require<Collider>();
    tower.notificationsPool = AddScoreTexts(scene);

    // The same definition gives the same places as in AddSlots, so the board's indices agree with
    // the spawn points.
    const std::vector<SlotPlace> places = SlotPlaces(setup.definition);
    // Both lists get their final size before the board is made, because its nodes hold references
    // to the elements and a later resize could move them.
    tower.playerCrystalDataList.resize(places.size());
    tower.teamScoreViews.resize(static_cast<std::size_t>(setup.definition.teamsCount));
    AddOverlay(scene, core, CrystalBoard(tower, core, places, setup.definition.teamsCount));
}

}  // namespace

// Registering only stores the builders; the objects are made when one is run. The rules and the
// stage's ground are captured by reference, so they must outlive the registration.
void AddArenaScenes(PhotonNetwork& network, Object& field, Object& stageGround, OfflineGameService& rules,
                    const ArenaContent& content) {
    const ArenaSetup duel{content.duel.definition, content.duel.matchMaxTime, DuelLayers};
    network.RegisterScenePrefab(
        std::string(NameOf(BattleType::DuelScene)), field,
        [duel, &rules, &stageGround](Object& scene) { BuildDuel(scene, duel, rules, stageGround); });
    const ArenaSetup controlPoint{content.controlPoint.definition, content.controlPoint.matchMaxTime,
                                  CrystalLayers};
    // The content is captured by value, since the incomes are read from it only when the scene is
    // built, when the caller's object may be gone.
    network.RegisterScenePrefab(std::string(NameOf(BattleType::ControlPointScene)), field,
                                [controlPoint, content, &rules, &stageGround](Object& scene) {
                                    BuildControlPoint(scene, controlPoint, rules, stageGround, content);
                                });
}

}  // namespace quellmor
