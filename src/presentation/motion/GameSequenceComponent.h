#pragma once

#include <vector>

#include "presentation/motion/AnimationBuilders.h"
#include "presentation/motion/MotionComponent.h"

namespace quellmor {

/// A sequence put together from steps that a screen has placed.
class GameSequenceComponent final : public MotionComponent {
public:
    std::vector<Handle<AnimationComponentBuilder>> builders;

    void Play() override {
        const SequencePtr sequence = GameAnimation::Sequence();
        for (const auto& builder : builders) sequence->Append(builder->CreateAnimation());
        gameAnimator->Play(sequence);
    }
};

}  // namespace quellmor
