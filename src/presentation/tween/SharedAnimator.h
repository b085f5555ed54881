#pragma once

#include "core/util/Singleton.h"
#include "presentation/tween/GameAnimator.h"

namespace quellmor {

/// The animator that runs for as long as the scene does. What is played on it can outlive whoever queued it, so
/// tie its actions to an owner.
class SharedAnimator final : public Singleton<SharedAnimator, GameAnimator> {};

/// For callers that have no animator of their own.
inline void PlayAnimation(Scene& scene, AnimationPtr animation) {
    SharedAnimator::Instance(scene).Play(std::move(animation));
}

}  // namespace quellmor
