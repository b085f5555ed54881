/*
 * Plays flights on a GameAnimator: one carries a source to a target, the other moves its object
 * from a starting velocity under an acceleration. The settings component works out a new random
 * velocity for the second kind at each enable, starts it, and puts the object on the target when
 * it completes.
 */
#include "presentation/motion/Flights.h"

#include "core/util/RandomChoice.h"
#include "core/util/SceneHelpers.h"
#include "presentation/tween/VelocityTweens.h"

namespace quellmor {

void MovementAnimationComponent::Play() {
    const SequencePtr movement = GameAnimation::Sequence()->MoveTo(source, target, duration);
    if (disableOnComplete) movement->Execute(*this, [this] { Owner().SetActive(false); });
    gameAnimator->Play(movement);
}

void VelocityAnimationComponent::Play() {
    const auto land = TiedTo(*this, [this] {
        if (disableOnComplete) Owner().SetActive(false);
        onComplete.Raise();
    });
    gameAnimator->Play(VelocityTransition::Create(Owner(), velocity, acceleration, duration, land));
}

void VelocityAnimationSettings::OnCreate() {
    // The flight must not start by itself, since its velocity and acceleration are only worked out
    // in OnEnable.
    velocityAnimationComponent->playOnEnable = false;
    // Motion in steps ends near the target and not on it.
    velocityAnimationComponent->onComplete.Add(*this, [this] {
        if (target) Owner().SetWorldPosition(target->WorldPosition());
    });
}

void VelocityAnimationSettings::OnEnable() {
    VelocityAnimationComponent& flight = *velocityAnimationComponent;
    flight.duration = Utils::GetRandomValue(durationRange, GetRandom());
    const auto radius = static_cast<float>(Utils::GetRandomValue(radiusRange, GetRandom()));
    const auto angle = static_cast<float>(Utils::GetRandomValue(angleRange, GetRandom()));
    // An angle of 0 and a radius of 5 give {0, 5}, straight up.
    flight.velocity = Vec2{0, 1}.Rotated(angle) * radius;
    flight.acceleration =
        Utils::Acceleration(flight.velocity, target->WorldPosition() - Owner().WorldPosition(), flight.duration);
    flight.SetEnabled(true);
    flight.Play();
    onEnable.Raise();
}

}  // namespace quellmor
