#pragma once

#include <functional>
#include <memory>

#include "platform/base/Handle.h"

namespace quellmor {

class GameAnimation;
class ParallelAnimation;
class SequenceAnimation;

using AnimationPtr = std::shared_ptr<GameAnimation>;
using ParallelPtr = std::shared_ptr<ParallelAnimation>;
using SequencePtr = std::shared_ptr<SequenceAnimation>;

/// Anything that a GameAnimator can play one frame at a time: a tween, a wait, an action or a group of them.
/// It is used once; to play it again, build it again.
class GameAnimation {
public:
    using Action = std::function<void()>;

    GameAnimation() = default;
    GameAnimation(const GameAnimation&) = delete;
    GameAnimation& operator=(const GameAnimation&) = delete;
    virtual ~GameAnimation() = default;

    /// An animation that is complete from the start.
    static AnimationPtr Empty();
    static SequencePtr Sequence();
    static ParallelPtr Parallel();

    /// Advances by one frame of game time.
    virtual void Play(float deltaTime) = 0;
    virtual bool Completed() const = 0;
    /// Jumps to the end state.
    virtual void Complete() = 0;
    /// Makes its animator drop it as it stands. A sequence or a group does not look at its children's marks.
    virtual void Cancel() { _cancelled = true; }
    bool Cancelled() const { return _cancelled; }

protected:
    /// Calls a method of the owner, or any callable, unless the owner is gone by then.
    template <std::derived_from<Tracked> Owner, class Callback>
    static Action ActionOf(Owner& owner, Callback callback) {
        if constexpr (std::is_member_function_pointer_v<Callback>) {
            return TiedTo(owner, std::bind_front(callback, &owner));
        } else {
            return TiedTo(owner, std::move(callback));
        }
    }

private:
    bool _cancelled = false;
};

/// It is there, and has neither ended nor been cancelled.
inline bool IsPlaying(const AnimationPtr& animation) {
    return animation && !animation->Completed() && !animation->Cancelled();
}

/// Keeps operations that must not overlap apart: one starts only from Idle, and returns to it when it ends.
enum class TransitionStatus { InTransition, Idle, InProgress };

}  // namespace quellmor
