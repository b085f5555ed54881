#pragma once

#include <vector>

#include "core/util/Singleton.h"

namespace quellmor {

/// A value that tells its listeners each time it is set, changed or not.
template <class T>
class Entity : public Component {
public:
    Event<T> onValueChanged;

    const T& Value() const { return _value; }
    void SetValue(T value) {
        _value = value;
        onValueChanged.Raise(std::move(value));
    }

private:
    T _value{};
};

/// Seconds that count up or down for as long as the timer is added to the TimerSystem.
class TimerEntity : public Entity<float> {
public:
    enum class Mode { Increment, Decrement };

    Mode mode = Mode::Increment;
};

/// Advances its timers by the game time of each frame. It never stops one: a countdown runs on below zero until
/// its owner removes it. Adding or removing a timer during a tick takes effect from the next frame.
class TimerSystem final : public Singleton<TimerSystem> {
public:
    void Add(TimerEntity& timer);
    void Remove(TimerEntity& timer);

    void OnUpdate(float deltaTime) override;

private:
    std::vector<Handle<TimerEntity>> _timers;
    /// Kept between frames for its storage.
    std::vector<Handle<TimerEntity>> _ticking;
};

}  // namespace quellmor
