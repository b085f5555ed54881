/*
 * Animates one turn of the wheel to a chosen slot and then calls back. Spin works out the sweep,
 * DoSpin stores it and shows the blurred icons, and OnUpdate turns the wheel a step each frame
 * until Finish sets the exact final angle. The angle left by one spin is kept in _startAngle, so
 * the next one starts where the wheel stands.
 */
#include "economy/roulette/SpinWheelComponent.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"

namespace quellmor {
namespace {

constexpr int SlotDegrees = 45;

}  // namespace

// Taking off _startAngle makes the end angle independent of the previous stop. With 1800 base
// degrees, slot 3 ends at 1665, leaving a start of 225; slot 1 then needs 1800 - 45 - 225 = 1530
// and ends at 1755.
float SpinWheelComponent::SweepTo(std::size_t slot) const {
    return defaultAngles + static_cast<float>(static_cast<int>(slot) * -SlotDegrees) - _startAngle;
}

void SpinWheelComponent::Spin(std::function<void()> onComplete) {
    // A refused call drops its onComplete without running it.
    if (status == TransitionStatus::InTransition) return;
    status = TransitionStatus::InTransition;
    // Without a stop position the wheel goes to the first slot.
    const std::size_t slot = childStopPosition ? childStopPosition->SiblingIndex() : 0;
    DoSpin(duration, SweepTo(slot), std::move(onComplete));
}

void SpinWheelComponent::DoSpin(float spinDuration, float sweep, std::function<void()> onComplete) {
    for (const Handle<Object>& shown : enableOnStart) shown->SetActive(true);
    EnableBluredSymbols(true, 0);
    _duration = spinDuration;
    _sweep = sweep;
    _timer = 0;
    _startedAt = GetEngine().time.real;
    _onComplete = std::move(onComplete);
    // Finishing here keeps a duration of zero from reaching the division in OnUpdate.
    if (_duration <= 0) Finish();
}

void SpinWheelComponent::OnUpdate(float deltaTime) {
    if (status != TransitionStatus::InTransition) return;
    const float progress = _timer / _duration;
    Rotate(-(_startAngle + ac(progress) * _sweep));
    EnableBluredSymbols(true, bluderSymbolsCurve(progress));
    // The step grows with the time since the start, so the wheel speeds up towards its end.
    _timer += deltaTime * static_cast<float>(GetEngine().time.real - _startedAt);
    if (_timer >= _duration) Finish();
}

void SpinWheelComponent::Finish() {
    Rotate(-(_sweep + _startAngle));
    // Only the remainder of whole turns is kept, so the angle does not grow from spin to spin.
    _startAngle = std::fmod(_startAngle + _sweep, 360.0f);
    for (const Handle<Object>& shown : enableOnStart) shown->SetActive(false);
    EnableBluredSymbols(false, 0);
    // The callback is taken out of the member first, so a spin started inside it can store its
    // own.
    const auto action = std::exchange(_onComplete, {});
    // Idle before the action, so that the action may start the next spin.
    status = TransitionStatus::Idle;
    if (action) action();
}

void SpinWheelComponent::Rotate(float angle) {
    Owner().rotation = angle;
    for (const Handle<Object>& rotatable : rotatables) rotatable->rotation = angle;
}

void SpinWheelComponent::EnableBluredSymbols(bool enable, float opacity) {
    for (const Handle<Image>& symbol : bluredSymbols) {
        symbol->SetEnabled(enable);
        symbol->Owner().opacity = opacity;
    }
}

}  // namespace quellmor
