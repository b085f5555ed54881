#pragma once

#include "presentation/tween/TimedAnimation.h"

namespace quellmor {

template <class T>
using Consumer = std::function<void(T)>;
/// Asked every frame how much faster than game time a tween is to run.
using SpeedSupplier = std::function<float()>;

/// Feeds a callback the values from one to another. Wrap the callback in TiedTo where the tween may outlive
/// what it writes to.
template <class T>
class Interpolation final : public TimedAnimation {
public:
    Interpolation(T from, T to, Consumer<T> consumer, float duration, SpeedSupplier speed)
        : TimedAnimation(duration),
          _from(from),
          _to(to),
          _consumer(std::move(consumer)),
          _speed(std::move(speed)) {}

    static AnimationPtr Create(T from, T to, Consumer<T> consumer, float duration,
                               SpeedSupplier speedMultiplierSupplier = {}) {
        return std::make_shared<Interpolation>(from, to, std::move(consumer), duration,
                                               std::move(speedMultiplierSupplier));
    }

    void Complete() override {
        TimedAnimation::Complete();
        Deliver();
    }

private:
    void Step(float deltaTime) override {
        Advance(_speed ? deltaTime * _speed() : deltaTime);
        Deliver();
    }
    void Deliver() const {
        if (_consumer) _consumer(Between(_from, _to));
    }

    T _from;
    T _to;
    Consumer<T> _consumer;
    SpeedSupplier _speed;
};

using InterpolationAnimation = Interpolation<float>;
using Vector2InterpolationAnimation = Interpolation<Vec2>;

/// Feeds a callback the growth since the last frame in place of the value; over a whole run it adds up to `to`.
struct IncrementConstantAnimation {
    static AnimationPtr Create(float value, Consumer<float> consumer, float duration) {
        return Create(0, value, std::move(consumer), duration);
    }
    static AnimationPtr Create(float from, float to, Consumer<float> consumer, float duration) {
        auto giveGrowth = [consumer = std::move(consumer), given = 0.0f](float value) mutable {
            if (consumer) consumer(value - std::exchange(given, value));
        };
        return InterpolationAnimation::Create(from, to, std::move(giveGrowth), duration);
    }
};

}  // namespace quellmor
