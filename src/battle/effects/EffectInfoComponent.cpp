/*
 * Asks its listeners for an icon's times on activation, then runs the clock that reports the
 * expiry.
 */
#include "battle/effects/EffectInfoComponent.h"

namespace quellmor {

void EffectInfoComponent::OnEnable() {
    onEnable.Raise(*this);
    StopRoutine(_clock);
    _clock = StartRoutine(RunClock());
}

Routine EffectInfoComponent::RunClock() {
    // The first check uses the start time, so a span above zero waits at least one frame, even if
    // it has already passed.
    for (std::int64_t now = startTime; now < endTime; now = Now()) co_await EndOfFrame;
    onExpired.Raise();
}

}  // namespace quellmor
