#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "presentation/tween/ParallelAnimation.h"
#include "presentation/tween/SequenceAnimation.h"

namespace quellmor {

/// Plays animations on game time, one step a frame in the order they came, and drops each when it is complete or
/// cancelled. While it does not run they stand still. One that throws is logged and dropped; the others go on.
class GameAnimator : public Component {
public:
    /// Its first frame is the animator's next step, also when this is called from within a step.
    void Play(AnimationPtr animation) { _animations.push_back(std::move(animation)); }
    /// These two leave things as they stand. A step that is under way still plays what it started with.
    void Remove(const AnimationPtr& animation);
    void ClearAll() { _animations.clear(); }
    void CompleteAll();

    void OnUpdate(float deltaTime) final;

private:
    std::vector<AnimationPtr> _animations;
    std::vector<AnimationPtr> _frameAnimations;
};

}  // namespace quellmor
