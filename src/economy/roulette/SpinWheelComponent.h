#pragma once

#include <functional>
#include <vector>

#include "platform/ui/Image.h"
#include "presentation/tween/GameAnimation.h"

namespace quellmor {

/// Turns the wheel so that the chosen slot ends under the pointer. The end angle depends only on the slot, so a
/// slot always stops at the same mark whatever the frame times were.
class SpinWheelComponent final : public Component {
public:
    /// The slot to stop at; its place among its siblings sets the angle.
    Handle<Object> childStopPosition;
    /// The base sweep of a spin in degrees: whole turns plus the pointer's offset.
    float defaultAngles = 1800;
    float duration = 8;
    /// From the progress 0..1 to the fraction of the sweep.
    std::function<float(float)> ac = [](float t) { return 1 - (1 - t) * (1 - t) * (1 - t); };
    /// From the progress to the opacity of the blurred icons.
    std::function<float(float)> bluderSymbolsCurve = [](float t) { return t < 0.5f ? 2 * t : 2 * (1 - t); };
    std::vector<Handle<Object>> rotatables;
    TransitionStatus status = TransitionStatus::Idle;
    std::vector<Handle<Image>> bluredSymbols;
    /// Shown only while the wheel turns.
    std::vector<Handle<Object>> enableOnStart;

    /// Ignored while the wheel turns.
    void Spin(std::function<void()> onComplete);
    void EnableBluredSymbols(bool enable, float opacity);

    /// The sweep of a spin that stops at the slot at that place.
    float SweepTo(std::size_t slot) const;
    float StartAngle() const { return _startAngle; }

    void OnUpdate(float deltaTime) override;

private:
    void DoSpin(float spinDuration, float sweep, std::function<void()> onComplete);
    void Rotate(float angle);
    void Finish();

    float _startAngle = 0;
    float _sweep = 0;
    float _duration = 0;
    float _timer = 0;
    double _startedAt = 0;
    std::function<void()> _onComplete;
};

}  // namespace quellmor
