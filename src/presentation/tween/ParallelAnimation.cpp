/*
 * Advances the unfinished children by the same time each frame and ends in the first frame that
 * finds none left to play.
 */
#include "presentation/tween/ParallelAnimation.h"

#include "presentation/tween/PropertyTweens.h"

namespace quellmor {

ParallelPtr ParallelAnimation::Append(AnimationPtr animation) {
    _animations.push_back(std::move(animation));
    // Needs the group to be owned by a shared_ptr, as GameAnimation::Parallel makes it.
    return shared_from_this();
}

ParallelPtr ParallelAnimation::MoveTo(Handle<Object> source, Handle<Object> target, float duration) {
    return Append(RelativeTransition::Create(std::move(source), std::move(target), duration));
}

ParallelPtr ParallelAnimation::OnComplete(Action action) {
    _onComplete = std::move(action);
    return shared_from_this();
}

void ParallelAnimation::Play(float deltaTime) {
    if (_completed) return;
    bool anyPlayed = false;
    // By index and by copy, since a child's action may add to the group or complete it.
    for (std::size_t i = 0; i < _animations.size(); ++i) {
        const AnimationPtr child = _animations[i];
        if (child->Completed()) continue;
        child->Play(deltaTime);
        anyPlayed = true;
    }
    // Children that end in frames 3 and 5 end the group in frame 6. The mark is set before the
    // action runs, so IsPlaying is already false inside it.
    _completed = !anyPlayed;
    if (_completed && _onComplete) _onComplete();
}

void ParallelAnimation::Complete() {
    for (const AnimationPtr& child : std::exchange(_animations, {})) child->Complete();
}

}  // namespace quellmor
