/*
 * Drops one meteor on each living enemy and splits the skill's strength between them. OnEnable
 * records enemies and landing points side by side, and Play waits out the cast, drops all the
 * meteors together and ends the use after their fall. Each meteor carries its own completion
 * handler, which bursts and, for the owner, strikes.
 */
#include "battle/skills/MeteorSkill.h"

#include <cmath>
#include <numbers>

#include "battle/fighters/AnimationManager.h"
#include "core/rules/OfflineGameService.h"
#include "core/util/SceneHelpers.h"
#include "presentation/motion/Flights.h"

namespace quellmor {
namespace {

/// Until the staff comes down.
constexpr double Cast = 0.416875;

}  // namespace

bool MeteorSkill::ShouldPlay(CharacterActionContext&) {
    return IsAlive() && HasEnergy() && HasAliveTarget();
}

void MeteorSkill::OnEnable() {
    if (isMine) {
        enemies.clear();
        enemyPositions.clear();
        for (const Handle<BaseCharacter>& enemy : player->enemies) {
            if (!OfflineGameService::IsAlive(enemy.Get())) continue;
            enemies.push_back(enemy);
            // The point is taken now, so a meteor lands where the enemy stood at the start, while
            // its blow still goes to that enemy.
            enemyPositions.push_back(enemy->Position());
        }
        onEnabled.Raise(enemyPositions);
    }
    StartRoutine(Play());
}

Routine MeteorSkill::Play() {
    if (AnimationManager* body = Body()) {
        body->SetState(CharacterState::Idle);
        body->HeavenCast();
    }
    PlaySound("Meteor");
    co_await GameSeconds(Cast);
    // A replay strikes nobody, and may not know the skill's level.
    const float share =
        !isMine || enemyPositions.empty() ? 0 : GetAbilityValue() / static_cast<float>(enemyPositions.size());
    float fall = 0;
    for (std::size_t index = 0; index < enemyPositions.size(); ++index) fall = Drop(index, share);
    co_await GameSeconds(fall);
    Finish();
    Owner().SetActive(false);
}

float MeteorSkill::Drop(std::size_t index, float attackMultiplier) {
    const Vec2 landing = enemyPositions[index];
    Object& meteor = Field().Spawn([this](Object& object) {
        missile(object);
        // The meteor stays hidden until its place, flight and completion handler are set.
        object.SetActive(false);
    });
    meteor.SetWorldPosition(landing + offset);
    // The rock points along its path: the default offset gives a direction of (2.2, -4.2), about
    // -62 degrees.
    meteor.rotation = std::atan2(-offset.y, -offset.x) * 180 / std::numbers::pi_v<float>;
    auto& fall = meteor.Require<VelocityAnimationComponent>();
    fall.velocity = {};
    fall.acceleration = Utils::Acceleration(Vec2{}, -offset, fall.duration);
    // A replay may hold points without enemies, so the index is checked and an empty handle stands
    // for nobody.
    const Handle<BaseCharacter> struck = index < enemies.size() ? enemies[index] : Handle<BaseCharacter>();
    fall.onComplete.Add(*this, [this, landing, attackMultiplier, struck, falling = Handle<Object>(meteor)] {
        if (falling) falling->Destroy();
        Burst(explosion, landing);
        PlaySound("MagicHit");
        if (isMine) SingleHit(attackMultiplier, struck.Get());
    });
    meteor.SetActive(true);
    return fall.duration;
}

}  // namespace quellmor
