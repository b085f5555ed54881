#pragma once

#include "presentation/tween/GameAnimator.h"

namespace quellmor {

/// The base of the components that play one ready-made motion on an animator, when asked or when they are shown.
class MotionComponent : public Component {
public:
    bool playOnEnable = false;
    Handle<GameAnimator> gameAnimator;

    virtual void Play() = 0;

    void OnEnable() override {
        if (playOnEnable) Play();
    }
};

}  // namespace quellmor
