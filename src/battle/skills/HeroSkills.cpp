/*
 * Builds a hero's skill objects and hooks them up to its action runner. AddHeroSkills puts the
 * skill action at the front of the runner's list, then makes the skills through AddSkill, which
 * builds a template, spawns it under the hero and keeps it as the skill's blueprint. The dress
 * functions supply the effects, projectiles and markers that the behaviours use when they play.
 * The hero must already have its action runner and its basic attack, as both are read here.
 */
#include "battle/skills/HeroSkills.h"

#include "battle/actions/AttackActionRunner.h"
#include "battle/actions/AutoAttackAction.h"
#include "battle/projectiles/Projectiles.h"
#include "battle/skills/AutoSkillAction.h"
#include "battle/skills/DeathStrikeSkill.h"
#include "battle/skills/DevilFurySkill.h"
#include "battle/skills/HeavenDecimationSkill.h"
#include "battle/skills/MeteorSkill.h"
#include "battle/skills/PotionSkills.h"
#include "battle/skills/TripleShotSkill.h"
#include "core/rules/OfflineGameService.h"
#include "platform/world/Sprite.h"
#include "presentation/motion/Flights.h"

namespace quellmor {
namespace {

/// The world width of a picture that is drawn 96 units wide.
float UnitFor(float width) {
    // A picture meant to be 0.9 world units wide gets 0.9 / 96, or 0.009375 world units for each
    // of its own units.
    return width / 96;
}

Object& Marker(Object& parent, const char* name, Vec2 position) {
    Object& marker = parent.AddChild(name);
    marker.position = position;
    return marker;
}

ParticleEffect& Effect(Object& parent, const char* name, const std::string& effect, Vec2 position,
                       ParticleEffect::Ending ending) {
    Object& holder = parent.AddChild(name);
    holder.position = position;
    // The holder is hidden before the effect is added, so the effect waits until a skill shows it.
    holder.SetActive(false);
    return holder.Add<ParticleEffect>(effect, ending);
}

ObjectTemplate Arrow() {
    return [](Object& arrow) {
        arrow.Add<Sprite>("battle/arrow").unit = UnitFor(0.55f);
        arrow.AddChild("trail").Add<ParticleEffect>("arrow-trail");
        auto& flight = arrow.Add<Projectile>();
        flight.angle = 35;
        flight.duration = 0.35f;
    };
}

ObjectTemplate Meteor() {
    return [](Object& meteor) {
        meteor.Add<Sprite>("battle/meteor").unit = UnitFor(0.9f);
        meteor.AddChild("trail").Add<ParticleEffect>("meteor-trail");
        auto& fall = meteor.Add<VelocityAnimationComponent>();
        // The fall is driven by an animator on the meteor itself, so each meteor keeps its own
        // flight.
        fall.gameAnimator = meteor.Add<GameAnimator>();
        fall.duration = 0.6f;
    };
}

ObjectTemplate Slash(float side) {
    return [side](Object& slash) {
        // A side of -1 mirrors the slash for the left, and 1 leaves it as drawn.
        slash.scale.x = side;
        slash.Add<ParticleEffect>("strike-slash", ParticleEffect::Ending::Destroy);
    };
}

/// A skill's object: its behaviour, told whom it serves, and whatever `dress` adds.
template <class Skill, class Dress>
ObjectTemplate SkillObject(PlayerAI& player, std::string skillId, Vec2 position, Dress dress) {
    // Everything is captured by value, because the template is kept as a blueprint and has to work
    // after AddHeroSkills has returned.
    return [handle = Handle<PlayerAI>(player), skillId = std::move(skillId), position, dress](Object& object) {
        object.name = skillId;
        object.position = position;
        auto& skill = object.Add<Skill>();
        skill.player = handle;
        skill.skillId = skillId;
        // This points at the live game state, so a skill reads its level when it is used and not
        // when it is built.
        skill.gameState = &OfflineGameService::Instance(object.GetScene()).gameState;
        dress(object, skill);
        // Showing the object is what plays the skill, so it is left hidden until the runner wants
        // it.
        object.SetActive(false);
    };
}

template <class Skill, class Dress>
Skill& AddSkill(Object& hero, PlayerAI& player, std::string skillId, Vec2 position, Dress dress) {
    // The same template builds the object under the hero and serves as the blueprint, so a fresh
    // copy carries the same dressing, children included.
    const ObjectTemplate build = SkillObject<Skill>(player, std::move(skillId), position, dress);
    Skill& skill = hero.Spawn(build).template Require<Skill>();
    skill.blueprint = build;
    return skill;
}

void DressTripleShot(Object& object, TripleShotSkill& skill) {
    // Index 0 is the left side and 1 the right in all three lists. ThrowProjectile picks from them
    // with one index, so they must keep the same order and length.
    skill.projectiles = {Arrow(), Arrow()};
    skill.defaultTargets = {Marker(object, "aim-left", {-3, 0.8f}), Marker(object, "aim-right", {3, 0.8f})};
    skill.projectileOffsets = {{-0.35f, 0.85f}, {0.35f, 0.85f}};
    skill.hitEffect = "arrow-hit";
}

void DressMeteor(Object&, MeteorSkill& skill) {
    skill.missile = Meteor();
    skill.explosion = "meteor-explosion";
}

void DressDeathStrike(Object& object, DeathStrikeSkill& skill) {
    skill.slashEffects = {Slash(-1), Slash(1)};
    skill.slashEffectOffsetPosition = {{-0.55f, 0.75f}, {0.55f, 0.75f}};
    skill.hitEffect = "strike-hit";
    // The markers are children of the skill's object and so keep their places beside the hero as
    // it moves.
    skill.hitPositions = {Marker(object, "strike-left", {-0.9f, 0.75f}),
                          Marker(object, "strike-right", {0.9f, 0.75f})};
}

void DressHeavenDecimation(Object& object, HeavenDecimationSkill& skill) {
    // The hammer and its impact hang below the skill's object, so the flight, which moves that
    // object, carries both along.
    Object& hammer = object.AddChild("hammer");
    hammer.Add<Sprite>("battle/holy-hammer").unit = UnitFor(0.8f);
    hammer.AddChild("glow").Add<ParticleEffect>("hammer-glow");
    skill.hammer = hammer;
    skill.hitEffect = Effect(object, "impact", "hammer-impact", {}, ParticleEffect::Ending::Destroy);
    auto& flight = object.Add<VelocityAnimationComponent>();
    // The flight must not start with the object: Throw works out velocity and acceleration only
    // after the cast, and then calls Play.
    flight.playOnEnable = false;
    flight.gameAnimator = object.Add<GameAnimator>();
    flight.duration = 0.45f;
    skill.velocityAnimationComponent = flight;
}

}  // namespace

void AddHeroSkills(Object& hero, PlayerAI& player) {
    const OfflineGameService& rules = OfflineGameService::Instance(hero.GetScene());
    AttackActionRunner& runner = *player.actionRunner;
    auto& autoSkills = hero.Add<AutoSkillAction>();
    autoSkills.baseCharacter = player;
    autoSkills.skillCollection = &rules.gameConfiguration.skillCollection;
    player.autoSkillAction = autoSkills;
    // The skill action goes in front of the actions already in the list, which puts it ahead of
    // the basic attack.
    runner.actions.insert(runner.actions.begin(), autoSkills);

    const Handle<AutoAttackAction> basicAttack = hero.Require<AutoAttackAction>();
    const Handle<AttackActionRunner> runnerHandle = runner;
    // The handles are copied into the function, which lives on inside the skill's blueprint.
    const auto dressDevilFury = [basicAttack, runnerHandle](Object& object, DevilFurySkill& skill) {
        skill.autoAttackAction = basicAttack;
        skill.attackActionRunner = runnerHandle;
        skill.tauntEffects = {Effect(object, "taunt", "fury-taunt", {0, 0.7f}, ParticleEffect::Ending::Deactivate)};
        skill.activeEffect = Effect(object, "aura", "fury-aura", {}, ParticleEffect::Ending::Stay);
    };
    // Potions need no dressing, since their constructors already name the effect.
    const auto plain = [](Object&, SkillBehavior&) {};
    // A hero low on health drinks before it attacks.
    autoSkills.behaviors = {
        AddSkill<HealthPotionSkill>(hero, player, "HealthPotion", {}, plain),
        AddSkill<EnergyPotionSkill>(hero, player, "EnergyPotion", {}, plain),
        AddSkill<DevilFurySkill>(hero, player, "DevilFury", {}, dressDevilFury),
        AddSkill<HeavenDecimationSkill>(hero, player, "HeavenDecimation", {0.25f, 2.3f}, DressHeavenDecimation),
        AddSkill<MeteorSkill>(hero, player, "Meteor", {}, DressMeteor),
        AddSkill<TripleShotSkill>(hero, player, "TripleShot", {}, DressTripleShot),
        AddSkill<DeathStrikeSkill>(hero, player, "DeathStrike", {}, DressDeathStrike),
    };
}

}  // namespace quellmor
