/*
 * Shoots one arrow for each ability value, in a quick row. OnEnable fixes the target and the
 * values, and Play turns the hero, waits for the aim and calls ThrowProjectile for each value.
 * Every arrow handles its own hit on arrival, and the use ends once the last flight time has
 * passed.
 */
#include "battle/skills/TripleShotSkill.h"

#include "battle/fighters/AnimationManager.h"
#include "battle/projectiles/Projectiles.h"
#include "core/rules/OfflineGameService.h"
#include "core/util/Collections.h"

namespace quellmor {
namespace {

constexpr double Aim = 0.2;
constexpr double Spacing = 0.15;

}  // namespace

bool TripleShotSkill::ShouldPlay(CharacterActionContext&) {
    return IsAlive() && HasAliveTarget() && HasEnergy();
}

void TripleShotSkill::OnEnable() {
    if (isMine) {
        target = RunnerTarget();
        // One multiplier is worked out for each ability at the current level, and the length of
        // this list sets the number of arrows.
        abilityValues = Utils::Map(definition->abilities,
                                   [this](const SkillAbility& ability) { return GetAbilityValue(ability); });
        onEnabled.Raise(target.Get(), abilityValues);
    }
    StartRoutine(Play());
}

Routine TripleShotSkill::Play() {
    if (AnimationManager* body = Body()) {
        if (target) player->SetDirection(target->Position());
        body->SetState(CharacterState::Idle);
        body->TripleShot();
    }
    PlaySound("TripleShot");
    co_await GameSeconds(Aim);
    float flight = 0;
    for (std::size_t shot = 0; shot < abilityValues.size(); ++shot) {
        // The pause comes only between arrows, so three of them leave at about 0.2, 0.35 and 0.5
        // seconds.
        if (shot > 0) co_await GameSeconds(Spacing);
        flight = ThrowProjectile(abilityValues[shot]);
    }
    co_await RealSeconds(flight);
    Finish();
    Owner().SetActive(false);
}

float TripleShotSkill::ThrowProjectile(float attackMultiplier) {
    // The side is read anew for each arrow, so a hero that turns between shots shoots the next one
    // the other way.
    const std::size_t side = SideIndex(player->direction, "Projectile not found");
    const ObjectTemplate& arrow = projectiles.at(side);
    Object& shot = Field().Spawn([&arrow](Object& object) {
        arrow(object);
        // The arrow is kept hidden until its target, start and completion handler are in place.
        object.SetActive(false);
    });
    auto& projectile = shot.Require<Projectile>();
    projectile.target =
        OfflineGameService::IsAlive(target.Get()) ? Handle<Object>(target->GetHitPoint()) : defaultTargets.at(side);
    if (side >= projectileOffsets.size()) throw std::logic_error("ProjectileOffset not found");
    shot.SetWorldPosition(Owner().WorldPosition() + projectileOffsets[side]);
    // This point is remembered in case the aim is gone by the time the arrow arrives, so the burst
    // still has a place.
    const Vec2 lastSeen = projectile.target ? projectile.target->WorldPosition() : shot.WorldPosition();
    projectile.onComplete.Add(
        *this, [this, attackMultiplier, lastSeen, aim = projectile.target, flying = Handle<Object>(shot)] {
            Burst(hitEffect, aim ? aim->WorldPosition() : lastSeen);
            PlaySound("ArrowHit");
            SingleHit(attackMultiplier, target.Get());
            if (flying) flying->Destroy();
        });
    shot.SetActive(true);
    return projectile.duration;
}

}  // namespace quellmor
