#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

namespace quellmor {

/// What a routine waits for: `co_await RealSeconds(1)`, `co_await EndOfFrame`.
struct Wait {
    enum class Kind { RealTime, GameTime, NextFrame, FixedStep, EndOfFrame };

    Kind kind = Kind::NextFrame;
    double seconds = 0;
};

constexpr Wait RealSeconds(double seconds) {
    return {Wait::Kind::RealTime, seconds};
}

/// Follows the time scale.
constexpr Wait GameSeconds(double seconds) {
    return {Wait::Kind::GameTime, seconds};
}

inline constexpr Wait NextFrame{Wait::Kind::NextFrame};
inline constexpr Wait FixedStep{Wait::Kind::FixedStep};
inline constexpr Wait EndOfFrame{Wait::Kind::EndOfFrame};

enum class RoutineId : std::uint64_t { None };

/// A coroutine that a component runs over several frames (Component::StartRoutine). Write it as a method and
/// take arguments by value: the captures of a lambda and references to locals do not live that long.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception();
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

private:
    friend class RoutineScheduler;
    explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

}  // namespace quellmor
