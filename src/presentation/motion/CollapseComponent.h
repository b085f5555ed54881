#pragma once

#include <vector>

#include "platform/ui/layout/Widget.h"
#include "presentation/tween/GameAnimator.h"

namespace quellmor {

struct Collapsable {
    Handle<Widget> rectTransform;
    Vec2 openedSize;
    Vec2 closedSize;
};

/// Opens and closes a section by resizing its widgets.
class CollapseComponent final : public GameAnimator {
public:
    bool isOn = false;
    std::vector<Collapsable> collapsables;
    float duration = 0;
    Event<bool> stateChangeListener;

    /// The state always changes and is announced; the widgets move only when they stood still.
    void Toggle(bool on);

private:
    TransitionStatus _transitionStatus = TransitionStatus::Idle;
};

}  // namespace quellmor
