#pragma once

#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/controls/Control.h"
#include "presentation/tween/GameAnimator.h"
#include "presentation/views/Showing.h"

namespace quellmor {

/// One tab, and what shows while it is selected.
class TabOption final : public Component {
public:
    /// The highlight.
    Handle<Image> selected;
    Handle<Button> button;
    ObjectList activeObjects;
    std::vector<Handle<Component>> activeBehaviours;
    Event<bool> onTabSelected;

    void SetSelected(bool isSelected) const;
};

/// A bar of tabs. A tap switches the content at once; the highlight follows, and until it has arrived further
/// taps are ignored. Each time the bar is shown it starts from its initial tab.
class TabMenu final : public Component {
public:
    std::vector<Handle<TabOption>> tabOptions;
    Handle<GameAnimator> gameAnimator;
    int initialOption = 0;
    TransitionStatus status = TransitionStatus::Idle;

    void OnEnable() override;

private:
    void Select(TabOption& option);

    AnimationPtr _transitionAnimation;
    Handle<TabOption> _selectedOption;
};

}  // namespace quellmor
