/*
 * Makes the groups and the empty animation in shared pointers, which ParallelAnimation needs to
 * return itself from calls such as Append.
 */
#include "presentation/tween/GameAnimation.h"

#include "presentation/tween/ParallelAnimation.h"
#include "presentation/tween/SequenceAnimation.h"
#include "presentation/tween/SimpleAnimations.h"

namespace quellmor {

AnimationPtr GameAnimation::Empty() {
    return std::make_shared<CompletedAnimation>();
}

SequencePtr GameAnimation::Sequence() {
    return std::make_shared<SequenceAnimation>();
}

ParallelPtr GameAnimation::Parallel() {
    return std::make_shared<ParallelAnimation>();
}

}  // namespace quellmor
