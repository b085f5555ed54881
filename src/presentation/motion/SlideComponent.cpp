/*
 * Switches a set of items between their off and on values, as one parallel tween or at once. Both
 * ways use the same item methods for the value, the write and the canvas, and both are refused
 * until transitionStatus is Idle again.
 */
#include "presentation/motion/SlideComponent.h"

namespace quellmor {

Vec2 SlideComponentItem::ValueWhen(bool on) const {
    if (changeSize) return on ? endSize : startSize;
    return on ? endPosition : startPosition;
}

void SlideComponentItem::Write(Vec2 value) const {
    if (!rectTransform) return;
    if (changeSize) {
        rectTransform->SetSize(value);
    } else {
        rectTransform->SetAnchoredPosition(value);
    }
}

void SlideComponentItem::SetShown(bool shown) const {
    if (canvas) canvas->SetEnabled(shown);
}

void SlideComponent::Toggle(bool on, GameAnimation::Action onComplete) {
    if (on == isOn || transitionStatus != TransitionStatus::Idle) return;
    transitionStatus = TransitionStatus::InProgress;
    // This changes at the start, so during the motion isOn already names the layout being
    // approached.
    isOn = on;

    const ParallelPtr group = GameAnimation::Parallel();
    for (const SlideComponentItem& item : items) {
        // An item that comes in must be visible before it moves. One that goes out keeps its
        // canvas until the last step of its own sequence.
        if (on) item.SetShown(true);
        // The item is captured by copy, so the motion does not depend on the items vector staying
        // unchanged. The tick is raised for each item's write, not once for the group.
        const auto write = [this, item](Vec2 value) {
            item.Write(value);
            onAnimationTick.Raise();
        };
        group->Append(GameAnimation::Sequence()
                          ->Append(Vector2InterpolationAnimation::Create(item.ValueWhen(!on), item.ValueWhen(on),
                                                                         write, duration))
                          ->Execute([item, on] { item.SetShown(on); }));
    }
    Play(group->OnComplete([this, onComplete = std::move(onComplete)] {
        // Idle is set first, so that onComplete or a listener can ask for the next slide and be
        // heard.
        transitionStatus = TransitionStatus::Idle;
        if (onComplete) onComplete();
        onCompleted.Raise(isOn);
    }));
}

void SlideComponent::ToggleInstantly(bool on) {
    if (transitionStatus != TransitionStatus::Idle) return;
    // Unlike Toggle, a call with the current value still writes every item, which brings the
    // widgets in line with isOn.
    isOn = on;
    for (const SlideComponentItem& item : items) {
        item.Write(item.ValueWhen(on));
        item.SetShown(on);
    }
}

}  // namespace quellmor
