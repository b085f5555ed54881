#pragma once

#include <vector>

#include "platform/engine/Object.h"
#include "presentation/tween/GameAnimation.h"

namespace quellmor {

/// Plays its children side by side. It completes, and calls back, in the frame after the last of them ended.
class ParallelAnimation final : public GameAnimation, public std::enable_shared_from_this<ParallelAnimation> {
public:
    ParallelPtr Append(AnimationPtr animation);
    ParallelPtr MoveTo(Handle<Object> source, Handle<Object> target, float duration);
    /// Replaces an earlier callback.
    ParallelPtr OnComplete(Action action);
    /// The action is a method of the owner or any callable. It is skipped if the owner goes first.
    template <std::derived_from<Tracked> Owner, class Callback>
    ParallelPtr OnComplete(Owner& owner, Callback action) {
        return OnComplete(ActionOf(owner, std::move(action)));
    }

    void Play(float deltaTime) override;
    bool Completed() const override { return _completed; }
    /// Completes the children only. The group itself ends, with its callback, if it is played once more.
    void Complete() override;

private:
    std::vector<AnimationPtr> _animations;
    Action _onComplete;
    bool _completed = false;
};

}  // namespace quellmor
