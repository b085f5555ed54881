/*
 * Plays one hammer throw, from the cast through the flight to the blow. OnEnable fixes the target
 * and announces it, Play waits out the cast, Throw aims the flight, and the flight's completion
 * calls Land. The skill's object itself flies and is destroyed at the end, or right after the cast
 * if the hero has died by then.
 */
#include "battle/skills/HeavenDecimationSkill.h"

#include <cmath>
#include <numbers>

#include "battle/fighters/AnimationManager.h"
#include "core/rules/OfflineGameService.h"
#include "core/util/SceneHelpers.h"
#include "presentation/motion/Flights.h"

namespace quellmor {
namespace {

/// Until the hammer leaves the raised hand.
constexpr double Cast = 0.416875;

}  // namespace

bool HeavenDecimationSkill::ShouldPlay(CharacterActionContext&) {
    return IsAlive() && HasEnergy() && HasAliveTarget();
}

void HeavenDecimationSkill::OnEnable() {
    if (isMine) {
        if (BaseCharacter* aimed = RunnerTarget(); OfflineGameService::IsAlive(aimed)) target = *aimed;
        onEnabled.Raise(target.Get());
    }
    StartRoutine(Play());
}

Routine HeavenDecimationSkill::Play() {
    if (AnimationManager* body = Body()) {
        body->SetState(CharacterState::Idle);
        body->HeavenCast();
    }
    PlaySound("HeavenDecimation");
    co_await GameSeconds(Cast);
    Finish();
    Throw();
}

void HeavenDecimationSkill::Throw() {
    if (!IsAlive()) return Owner().Destroy();
    Vec2 aim;
    if (OfflineGameService::IsAlive(target.Get())) {
        aim = target->GetHitPoint().WorldPosition();
    } else {
        // Without a living target the hammer flies level to the edge of the attack radius, on the
        // side the hero faces.
        const float side = player->direction == CharacterDirection::Left ? -1.0f : 1.0f;
        aim = player->Position() + Vec2{side * player->stats.attackRadius, 0};
    }
    const Vec2 from = Owner().WorldPosition();
    const Vec2 heading = (aim - from).Normalized();
    // The picture's head points along x.
    Owner().rotation = std::atan2(heading.y, heading.x) * 180 / std::numbers::pi_v<float>;
    VelocityAnimationComponent& flight = *velocityAnimationComponent;
    flight.velocity = heading * launchSpeed;
    // The aim is fixed here, so the hammer lands on this point even if the target moves during the
    // flight.
    flight.acceleration = Utils::Acceleration(flight.velocity, aim - from, flight.duration);
    flight.onComplete.Add(*this, [this, aim] { Land(aim); });
    hammer->SetActive(true);
    flight.Play();
}

void HeavenDecimationSkill::Land(Vec2 aim) {
    Owner().SetWorldPosition(aim);
    if (isMine) SingleHit(GetAbilityValue(), RunnerTarget());
    PlaySound("MagicHit");
    hammer->SetActive(false);
    Object& impact = hitEffect->Owner();
    // The impact is a child of the object destroyed below, so it must move to the parent first to
    // outlive it.
    impact.SetParent(*Owner().Parent());
    impact.SetWorldPosition(aim);
    impact.rotation = 0;
    impact.SetActive(true);
    Owner().Destroy();
}

}  // namespace quellmor
