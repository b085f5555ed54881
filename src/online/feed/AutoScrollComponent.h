#pragma once

#include <deque>

#include "platform/ui/Image.h"
#include "platform/ui/controls/ScrollView.h"

namespace quellmor {

/// A scrolling list that takes its views one at a time, a moment apart, keeps the newest few and shows the last.
class AutoScrollComponent final : public Component {
public:
    /// 0 or less keeps every view.
    int maxItemsLimit = 0;
    /// A view that was taken out to make room.
    Event<Object&> onItemDetached;
    /// The panel behind the views, if any, which shows from the first view on.
    Handle<Image> background;

    /// Queues a view; it is placed under the scroll view's content when its turn comes.
    void AddItem(Object& item);

    std::size_t ShownCount() const { return _activeItems.size(); }

    void OnEnable() override;
    void OnDisable() override { _adding = RoutineId::None; }
    void OnDestroy() override { onItemDetached.Clear(); }

private:
    /// The gap between two views that come in a row, so that the player can follow them.
    static constexpr double AddInterval = 0.2;

    ScrollView& ScrollRect();
    void StartAdding();
    Routine AddItems();

    Handle<ScrollView> _scrollRect;
    std::deque<Handle<Object>> _addItemQueue;
    std::deque<Handle<Object>> _activeItems;
    RoutineId _adding = RoutineId::None;
};

}  // namespace quellmor
