/*
 * Switches a section between open and closed, tells the listeners first, and then resizes all its
 * widgets side by side.
 */
#include "presentation/motion/CollapseComponent.h"

#include "presentation/motion/Resizing.h"

namespace quellmor {

void CollapseComponent::Toggle(bool on) {
    isOn = on;
    stateChangeListener.Raise(on);
    if (_transitionStatus != TransitionStatus::Idle) return;
    _transitionStatus = TransitionStatus::InProgress;

    const ParallelPtr group = GameAnimation::Parallel();
    for (const auto& [widget, opened, closed] : collapsables) {
        // Starts from the full size of the opposite state, not from the widget's present size.
        group->Append(Resizing(widget, on ? closed : opened, on ? opened : closed, duration));
    }
    // Completion is what allows the next move, so the status stays InProgress until the whole
    // group has ended.
    Play(group->OnComplete([this] { _transitionStatus = TransitionStatus::Idle; }));
}

}  // namespace quellmor
