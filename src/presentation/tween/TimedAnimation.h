#pragma once

#include <algorithm>

#include "platform/base/Geometry.h"
#include "presentation/tween/GameAnimation.h"

namespace quellmor {

/// The clock of a tween. However short its duration, a tween gets one frame in which to write its end value,
/// and frames after its end do nothing.
class TimedAnimation : public GameAnimation {
public:
    void Play(float deltaTime) final {
        if (!_ended) Step(deltaTime);
    }
    bool Completed() const final { return _ended; }
    void Complete() override { _ended = true; }

protected:
    explicit TimedAnimation(float duration) : _duration(std::max(0.0f, duration)) {}

    virtual void Step(float deltaTime) = 0;

    /// Lets time pass and returns how much of it fell within the duration.
    float Advance(float seconds) {
        _ended = _time + seconds >= _duration;
        const float used = _ended ? _duration - _time : seconds;
        _time += used;
        return used;
    }
    bool AtStart() const { return _time == 0; }

    /// The value for the present moment; at the end exactly `to`.
    template <class T>
    T Between(const T& from, const T& to) const {
        return _ended ? to : Lerp(from, to, Clamp01(_time / _duration));
    }

private:
    float _duration;
    float _time = 0;
    bool _ended = false;
};

}  // namespace quellmor
