#pragma once

#include <deque>

#include "presentation/tween/GameAnimation.h"

namespace quellmor {

/// A queue that plays what is added to it, one animation after another, and stays in its animator until it is
/// cancelled.
class AnimationChain final : public GameAnimation {
public:
    void AddAnimation(AnimationPtr animation) { _animations.push_back(std::move(animation)); }

    void Play(float deltaTime) override {
        if (_animations.empty()) return;
        const AnimationPtr head = _animations.front();
        head->Play(deltaTime);
        // The head's own action may have cancelled the chain.
        if (!IsPlaying(head) && !_animations.empty()) _animations.pop_front();
    }
    bool Completed() const override { return false; }
    void Complete() override {}
    void Cancel() override {
        _animations.clear();
        GameAnimation::Cancel();
    }

private:
    std::deque<AnimationPtr> _animations;
};

}  // namespace quellmor
