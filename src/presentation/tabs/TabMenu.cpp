/*
 * Switches tabs: OnEnable binds the buttons and resets to the initial tab, and Select moves from
 * one tab to another. The status is the lock, held from a tap until the highlight's sequence runs
 * its last step.
 */
#include "presentation/tabs/TabMenu.h"

#include "presentation/tween/Shortcuts.h"

namespace quellmor {

void TabOption::SetSelected(bool isSelected) const {
    for (const Handle<Component>& behaviour : activeBehaviours) behaviour->SetEnabled(isSelected);
    SetShown(activeObjects, isSelected);
    onTabSelected.Raise(isSelected);
}

void TabMenu::OnEnable() {
    // A highlight that was on its way when the bar was hidden would otherwise go on to the wrong tab.
    if (_transitionAnimation) _transitionAnimation->Cancel();
    // A cancelled sequence does not reach the step that sets Idle, so without this later taps
    // would be ignored.
    status = TransitionStatus::Idle;
    for (const Handle<TabOption>& option : tabOptions) {
        option->selected->color.a = 0;
        // OnEnable runs at each showing; without the clearing, listeners would pile up on the
        // button.
        option->button->onClick.Clear();
        option->button->onClick.Add(*this, [this, option] { Select(*option); });
        option->SetSelected(false);
    }
    // Throws std::out_of_range when initialOption names no tab, as with an empty bar.
    _selectedOption = tabOptions.at(initialOption);
    _selectedOption->SetSelected(true);
    _selectedOption->selected->color.a = 1;
}

void TabMenu::Select(TabOption& option) {
    if (&option == _selectedOption.Get() || status != TransitionStatus::Idle) return;
    status = TransitionStatus::InProgress;
    const Handle<TabOption> previous = std::exchange(_selectedOption, option);
    _transitionAnimation =
        GameAnimation::Sequence()
            ->Color(previous->selected, previous->selected->color.WithAlpha(0), Utils::QuickMotion)
            ->Color(option.selected, option.selected->color.WithAlpha(1), Utils::QuickMotion)
            ->Execute(*this, [this] { status = TransitionStatus::Idle; });
    gameAnimator->Play(_transitionAnimation);
    previous->SetSelected(false);
    option.SetSelected(true);
}

}  // namespace quellmor
