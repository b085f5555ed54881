#pragma once

#include <vector>

#include "platform/ui/controls/ScrollView.h"
#include "presentation/tween/GameAnimator.h"

namespace quellmor {

/// Changes the rows of a list in view: old ones leave to the right, one after another, a list that was scrolled
/// goes to its end, and new ones come in from the left.
class ScrollRectListItemAnimator final : public GameAnimator {
public:
    using RowCallback = std::function<void(Object&)>;

    Handle<ScrollView> scrollRect;
    float delayInterval = 0;
    float durationPerItem = 0;

    /// The indexes are those of the content's children. A row's callback runs once it has left, or before it
    /// comes in.
    void ScheduleRemoveItem(const std::vector<int>& removeIndexes, const RowCallback& removeCallback,
                            const std::vector<Handle<Object>>& addItems = {}, const RowCallback& addCallback = {});

private:
    AnimationPtr Departures(const std::vector<int>& indexes, const RowCallback& callback) const;
    AnimationPtr ScrollToEnd() const;
    AnimationPtr Arrivals(const std::vector<Handle<Object>>& rows, const RowCallback& callback) const;
    SequencePtr Turn(std::size_t place) const;
    AnimationPtr Slide(Widget& row, Vec2 from, Vec2 to) const;
    Vec2 Travel(const Widget& row) const;
};

}  // namespace quellmor
