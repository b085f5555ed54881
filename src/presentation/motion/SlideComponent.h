#pragma once

#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/ui/layout/Widget.h"
#include "presentation/tween/GameAnimator.h"

namespace quellmor {

/// A widget that is at its start while the slide is off and at its end while it is on.
struct SlideComponentItem {
    Handle<Widget> rectTransform;
    Vec2 startPosition;
    Vec2 endPosition;
    /// If set, it shows only while the item is on or moving.
    Handle<Canvas> canvas;
    /// The size changes in place of the position.
    bool changeSize = false;
    Vec2 startSize;
    Vec2 endSize;

    Vec2 ValueWhen(bool on) const;
    void Write(Vec2 value) const;
    void SetShown(bool shown) const;
};

/// Moves or resizes a group of widgets between two layouts. While they move, every request is ignored.
class SlideComponent final : public GameAnimator {
public:
    bool isOn = false;
    float duration = 0;
    TransitionStatus transitionStatus = TransitionStatus::Idle;
    std::vector<SlideComponentItem> items;
    Event<bool> onCompleted;
    Event<> onAnimationTick;

    void Toggle() { Toggle(!isOn); }
    /// A request that is ignored, or that changes nothing, does not call back.
    void Toggle(bool on, GameAnimation::Action onComplete = {});
    /// Raises no events.
    void ToggleInstantly(bool on);
};

}  // namespace quellmor
