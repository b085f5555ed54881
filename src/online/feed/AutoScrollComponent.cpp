/*
 * Moves queued views into a scroll view through a single routine, which runs until the queue is
 * empty. AddItem on an inactive list only queues, and OnEnable picks the queue up later. OnDisable
 * clears the routine id, so the next start is not mistaken for one already running.
 */
#include "online/feed/AutoScrollComponent.h"

namespace quellmor {

void AutoScrollComponent::AddItem(Object& item) {
    _addItemQueue.emplace_back(item);
    if (Owner().ActiveInScene()) StartAdding();
}

void AutoScrollComponent::OnEnable() {
    if (!_addItemQueue.empty()) StartAdding();
}

ScrollView& AutoScrollComponent::ScrollRect() {
    if (!_scrollRect) _scrollRect = Owner().Require<ScrollView>();
    return *_scrollRect;
}

void AutoScrollComponent::StartAdding() {
    if (IsRoutineRunning(_adding)) return;
    _adding = StartRoutine(AddItems());
}

Routine AutoScrollComponent::AddItems() {
    while (!_addItemQueue.empty()) {
        // Room is made before the new view goes in: with a limit of 12 and 12 shown, the oldest
        // leaves first and 12 remain.
        if (maxItemsLimit > 0 && std::ssize(_activeItems) >= maxItemsLimit) {
            const Handle<Object> oldest = _activeItems.front();
            _activeItems.pop_front();
            // A view destroyed meanwhile leaves an empty handle, which is dropped all the same so
            // that the count falls.
            if (oldest) {
                oldest->SetActive(false);
                onItemDetached.Raise(*oldest);
            }
            co_await EndOfFrame;
        }
        const Handle<Object> item = _addItemQueue.front();
        _addItemQueue.pop_front();
        if (item) {
            item->SetParent(ScrollRect().Content().Owner());
            item->SetSiblingIndex(item->Parent()->ChildCount() - 1);
            _activeItems.push_back(item);
            item->SetActive(true);
            if (background) background->SetEnabled(true);
        }
        co_await EndOfFrame;
        // Layout comes after the end of the frame, and the new view must have its place before the scroll.
        ScrollRect().Content().LayOutNow();
        ScrollRect().SetVerticalNormalizedPosition(0);
        co_await RealSeconds(AddInterval);
    }
}

}  // namespace quellmor
