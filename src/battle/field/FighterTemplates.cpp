/*
 * Builds the recipes for the hero, the monsters and the boss. The three public functions return a
 * template around a lambda, which fills an object with components and points them at each other.
 * Common comes first in each lambda, because later steps fetch the attack, the death action and
 * the collider it added with Require. What differs by kind, such as figure, slashes, projectiles
 * and bar colour, is set afterwards. The lambdas hold the game state and the hero's side by
 * reference, so both must outlive the templates, while names and the kit are copied.
 */
#include "battle/field/FighterTemplates.h"

#include "battle/actions/AttackActionRunner.h"
#include "battle/actions/AutoAttackAction.h"
#include "battle/actions/AutoMoveAction.h"
#include "battle/actions/DeathAction.h"
#include "battle/effects/CharacterEffectsController.h"
#include "battle/fighters/AnimationManager.h"
#include "battle/fighters/HealthBar.h"
#include "battle/fighters/Spacing.h"
#include "battle/projectiles/Projectiles.h"
#include "battle/skills/EnergyController.h"
#include "battle/skills/HeroSkills.h"
#include "battle/spawning/TeamContexts.h"
#include "core/state/GameState.h"
#include "platform/world/Collider.h"
#include "platform/world/SortingGroup.h"
#include "platform/world/Sprite.h"
#include "presentation/figures/CharacterBody.h"
#include "presentation/figures/MonsterBody.h"
#include "presentation/views/SortingGroupController.h"

namespace quellmor {
namespace {

/// The world heights of the field's front and back, which decide who is drawn over whom.
constexpr FloatRange FieldDepth{-2.0f, -0.6f};

struct Frame {
    /// Of the hit points, from the feet; mirrored for the other side.
    Vec2 hit;
    /// Where the bar and the floating texts go.
    float top = 1.6f;
    float barWidth = 0.9f;
    Vec2 tapArea{0.9f, 1.4f};
};

Object& Point(Object& fighter, const char* name, Vec2 position) {
    Object& point = fighter.AddChild(name);
    point.position = position;
    return point;
}

// Track and fill use the same unit, 0.009 for a bar 0.9 wide, so that the fill covers the track at
// the same scale.
void AddHealthBar(Object& fighter, BaseCharacter& character, const Frame& frame, const std::string& fill) {
    Object& bar = fighter.AddChild("health");
    bar.position = {0, frame.top};
    bar.Add<Sprite>("battle/bar-track").unit = frame.barWidth / 100;
    Object& filled = bar.AddChild("fill");
    filled.position = {-frame.barWidth / 2, 0};
    auto& sprite = filled.Add<Sprite>(fill);
    sprite.unit = frame.barWidth / 100;
    // The pivot on the left edge goes with the position at the track's left end, -0.45 for a width
    // of 0.9. Changing one without the other would shift the fill off the track.
    sprite.pivot = {0, 0.5f};
    auto& health = bar.Add<HealthBar>();
    health.healthView = filled;
    health.target = character;
}

/// The parts that every fighter shares: the runner, the attack and the move, the energy, the death, the
/// points that blows and texts aim at, the bar and the depth order.
template <class Fighter>
Fighter& Common(Object& fighter, const Frame& frame) {
    // The character is added first because the parts below take a reference to it; the runner and
    // the energy controller are also linked back from it.
    auto& character = fighter.Add<Fighter>();
    auto& runner = fighter.Add<AttackActionRunner>();
    runner.baseCharacter = character;
    character.actionRunner = runner;
    auto& energy = fighter.Add<EnergyController>();
    energy.baseCharacter = character;
    character.energyController = energy;

    auto& attack = fighter.Add<AutoAttackAction>();
    attack.baseCharacter = character;
    auto& move = fighter.Add<AutoMoveAction>();
    move.baseCharacter = character;
    runner.actions = {attack, move};

    auto& death = fighter.Add<DeathAction>();
    death.target = character;

    // Left comes before right, since GetHitPoint indexes this list with SideIndex, which gives 0
    // for Left and 1 for Right. A hit of {0.3, 0.75} yields points at x -0.3 and 0.3.
    character.hitPoints = {Point(fighter, "hit-left", {-frame.hit.x, frame.hit.y}),
                           Point(fighter, "hit-right", frame.hit)};
    character.notificationPosition = Point(fighter, "notice", {0, frame.top + 0.25f});

    fighter.Add<SortingGroup>();
    auto& depth = fighter.Add<SortingGroupController>();
    // Runs from high to low to pair with FieldDepth: the front at -2.0 goes with 1000 and the back
    // at -0.6 with 100.
    depth.range = {1000, 100};
    depth.yPositionRange = FieldDepth;

    auto& tap = fighter.Add<Collider>();
    tap.size = frame.tapArea;
    // Raised by half its height so that the area stands on the feet: one 1.4 high is centred at
    // 0.7.
    tap.offset = {0, frame.tapArea.y / 2};
    return character;
}

// Adds the left slash before the right one, the order in which GetSlash looks them up. The x scale
// of -1 mirrors the left one, and both start inactive.
void AddSlashes(Object& fighter, BaseCharacter& character, Vec2 at) {
    for (const float side : {-1.0f, 1.0f}) {
        Object& slash = fighter.AddChild(side < 0 ? "slash-left" : "slash-right");
        slash.position = {at.x * side, at.y};
        slash.scale.x = side;
        slash.Add<ParticleEffect>("slash");
        slash.SetActive(false);
        character.slashes.emplace_back(slash.Require<ParticleEffect>());
    }
}

// Motion picks the component that moves the shot. The lambda captures by value, so the strings and
// the offset live on after this call returns.
template <class Motion>
ObjectTemplate Shot(std::string picture, std::string trail, Vec2 offset, float width) {
    return [=](Object& shot) {
        shot.position = offset;
        shot.Add<Sprite>(picture).unit = width / 100;
        shot.AddChild("trail").Add<ParticleEffect>(trail);
        shot.Add<Motion>();
    };
}

// Returns arrow left, arrow right, bolt left, bolt right, so even indices start on the left and
// odd ones on the right. An offset of {0.35, 0.85} puts the left shots at x -0.35.
std::vector<ObjectTemplate> Projectiles(Vec2 offset) {
    const Vec2 mirrored{-offset.x, offset.y};
    return {Shot<Projectile>("battle/arrow", "arrow-trail", mirrored, 0.5f),
            Shot<Projectile>("battle/arrow", "arrow-trail", offset, 0.5f),
            Shot<ConstantVelocityProjectile>("battle/magic-bolt", "arrow-trail", mirrored, 0.4f),
            Shot<ConstantVelocityProjectile>("battle/magic-bolt", "arrow-trail", offset, 0.4f)};
}

// Sets character4D and animationManager, which the base class uses for its attacks, states and
// events. A fighter that keeps those base methods needs this call.
CharacterBody& Figure(Object& fighter, BaseCharacter& character, const std::string& look) {
    auto& body = fighter.AddChild("body").Add<CharacterBody>(look);
    character.character4D = body;
    auto& animations = fighter.Add<AnimationManager>();
    animations.character = body;
    character.animationManager = animations;
    return body;
}

void TapToTarget(Object& fighter, PlayerContext& heroSide) {
    // The handle is checked at each press because the callback is registered with the hero's side
    // as its owner, not the fighter, and may be called after the fighter is gone.
    fighter.Require<Collider>().onPressed.Add(heroSide, [&heroSide, handle = Handle<Object>(fighter)] {
        if (handle) heroSide.OnPlayerClick(*handle);
    });
}

}  // namespace

FighterTemplate HeroTemplate(GameState& state) {
    // The gender is read when a hero is built, not when the template is made, so a later hero
    // takes the value of that moment.
    return {[&state](Object& fighter) {
        fighter.name = "hero";
        const Frame frame{.hit = {0.3f, 0.75f}, .top = 1.75f};
        auto& hero = Common<PlayerAI>(fighter, frame);
        hero.autoBattleSettings = &state.settings;
        hero.inventoryCollection = &state.playerInventoryCollection;
        hero.hitEffect = "hit-spark";
        hero.soulDeltaPositions = {{-0.6f, 1.5f}, {-0.8f, 1.2f}, {-0.5f, 1.8f}};
        // The ring lies on the ground, under the enemy's feet.
        hero.targetLockEffect = [](Object& mark) {
            mark.scale = {1, 0.4f};
            mark.Add<ParticleEffect>("lock-mark");
            mark.SetSiblingIndex(0);
        };
        Figure(fighter, hero, state.gender == PlayerGender::Female ? "female" : "male");
        AddSlashes(fighter, hero, {0.55f, 0.7f});
        fighter.Require<AutoAttackAction>().projectiles = Projectiles({0.35f, 0.85f});
        fighter.Require<DeathAction>().effect = "death-puff";
        AddHealthBar(fighter, hero, frame, "battle/bar-green");
        AddCharacterEffects(fighter, hero);
        AddHeroSkills(fighter, hero);
    }};
}

FighterTemplate MonsterTemplate(const std::string& monster, PlayerContext& heroSide, const FighterKit& kit) {
    return {[monster, &heroSide, kit](Object& fighter) {
        fighter.name = monster;
        const Frame frame{.hit = {0.25f, 0.55f}, .top = 1.4f, .barWidth = 0.7f, .tapArea = {1, 1.3f}};
        auto& enemy = Common<MonsterAI>(fighter, frame);
        auto& body = fighter.AddChild("body").Add<MonsterBody>(monster);
        // MonsterAI::OnEnable and its animation overrides use this handle unchecked. OnEnable also
        // replaces the hit points and the notice point taken from the frame with the body's own.
        enemy.monster = body;
        enemy.direction = CharacterDirection::Left;
        enemy.hitEffect = "hit-spark";
        fighter.Require<AutoAttackAction>().hitClipNames = {"MonsterHit", "MonsterHit", "MonsterHit"};
        fighter.Require<DeathAction>().effect = "death-puff";
        fighter.AddChild("dust").Add<ParticleEffect>("spawn-dust", ParticleEffect::Ending::Destroy);
        AddHealthBar(fighter, enemy, frame, "battle/bar-red");
        AddCharacterEffects(fighter, enemy);
        fighter.Add<Spacing>();
        TapToTarget(fighter, heroSide);
        // Runs last so that the add-on finds the fighter complete. The check matters because
        // calling an empty std::function throws.
        if (kit.enemyExtras) kit.enemyExtras(fighter, enemy);
    }};
}

FighterTemplate BossTemplate(const std::string& look, PlayerContext& heroSide, const FighterKit& kit) {
    return {[look, &heroSide, kit](Object& fighter) {
        fighter.name = "boss";
        const Frame frame{.hit = {0.4f, 0.9f}, .top = 2.2f, .barWidth = 1.3f, .tapArea = {1.2f, 2}};
        // Unlike a monster, the boss wears a character figure, so the base class animates it and
        // the frame's hit points stay in use. The notice point comes to 2.45, just above the bar
        // at 2.2.
        auto& boss = Common<EnemyAI>(fighter, frame);
        Figure(fighter, boss, look);
        boss.direction = CharacterDirection::Left;
        boss.hitEffect = "crit-burst";
        AddSlashes(fighter, boss, {0.75f, 1.0f});
        fighter.Require<AutoAttackAction>().hitClipNames = {"MonsterHit", "ArrowHit", "MagicHit"};
        fighter.Require<AutoAttackAction>().projectiles = Projectiles({0.5f, 1.2f});
        fighter.Require<DeathAction>().effect = "death-puff";
        AddHealthBar(fighter, boss, frame, "battle/bar-red");
        AddCharacterEffects(fighter, boss);
        TapToTarget(fighter, heroSide);
        if (kit.enemyExtras) kit.enemyExtras(fighter, boss);
    }};
}

}  // namespace quellmor
