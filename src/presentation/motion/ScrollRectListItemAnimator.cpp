/*
 * Builds one sequence that changes a list: removed rows slide out, the list scrolls, and added
 * rows slide in, each stage after the one before. Within a stage every row has its own sequence in
 * a parallel group, with a delay from Turn and a distance from Travel. Positions and widths are
 * read while the sequence is built, so the layout has to be current by then.
 */
#include "presentation/motion/ScrollRectListItemAnimator.h"

namespace quellmor {
namespace {

constexpr float ScrollTime = 0.25f;

GameAnimation::Action Telling(ScrollRectListItemAnimator::RowCallback callback, Object& row) {
    // The action keeps its own callback, since it may run after ScheduleRemoveItem has returned.
    return TiedTo(row, [callback = std::move(callback), &row] { callback(row); });
}

}  // namespace

void ScrollRectListItemAnimator::ScheduleRemoveItem(const std::vector<int>& removeIndexes,
                                                    const RowCallback& removeCallback,
                                                    const std::vector<Handle<Object>>& addItems,
                                                    const RowCallback& addCallback) {
    // Rows that have only just been added have no width yet.
    scrollRect->Content().LayOutNow();
    const SequencePtr change = GameAnimation::Sequence();
    if (!removeIndexes.empty()) change->Append(Departures(removeIndexes, removeCallback));
    // A list at position 1 stays there, while one at 0.6 glides from 0.6 to 0.
    if (scrollRect->VerticalNormalizedPosition() < 1) change->Append(ScrollToEnd());
    if (!addItems.empty()) change->Append(Arrivals(addItems, addCallback));
    Play(change);
}

AnimationPtr ScrollRectListItemAnimator::Departures(const std::vector<int>& indexes,
                                                    const RowCallback& callback) const {
    ParallelPtr group = GameAnimation::Parallel();
    for (std::size_t place = 0; place < indexes.size(); ++place) {
        // Every row is looked up while the group is built, before a callback can run. The indexes
        // therefore stay right even if a callback takes its row out of the content.
        auto& row = scrollRect->Content().Owner().Child(indexes[place]).Require<Widget>();
        const Vec2 home = row.AnchoredPosition();
        const SequencePtr leaving = Turn(place)->Append(Slide(row, home, home + Travel(row)));
        if (callback) leaving->Execute(Telling(callback, row.Owner()));
        group->Append(leaving);
    }
    return group;
}

AnimationPtr ScrollRectListItemAnimator::ScrollToEnd() const {
    ScrollView& view = *scrollRect;
    const auto scroll = TiedTo(view, [&view](float position) { view.SetVerticalNormalizedPosition(position); });
    return InterpolationAnimation::Create(view.VerticalNormalizedPosition(), 0, scroll, ScrollTime);
}

AnimationPtr ScrollRectListItemAnimator::Arrivals(const std::vector<Handle<Object>>& rows,
                                                  const RowCallback& callback) const {
    ParallelPtr group = GameAnimation::Parallel();
    for (std::size_t place = 0; place < rows.size(); ++place) {
        auto& row = rows[place]->Require<Widget>();
        const Vec2 home = row.AnchoredPosition();
        // The row is moved aside at once, so that it does not stand at home during the earlier
        // stages and its own delay. With home at x 0 and a width of 400 it waits at -400.
        row.SetAnchoredPosition(home - Travel(row));
        const SequencePtr coming = Turn(place);
        // The callback sits between the delay and the slide, so a row that it activates is seen
        // for the whole way in.
        if (callback) coming->Execute(Telling(callback, row.Owner()));
        group->Append(coming->Append(Slide(row, row.AnchoredPosition(), home)));
    }
    return group;
}

/// The first row gets a head start of two intervals, and the others follow one apart.
SequencePtr ScrollRectListItemAnimator::Turn(std::size_t place) const {
    // With an interval of 0.1 the delays are 0, 0.2, 0.3 and so on.
    return GameAnimation::Sequence()->Delay(place == 0 ? 0 : static_cast<float>(place + 1) * delayInterval);
}

AnimationPtr ScrollRectListItemAnimator::Slide(Widget& row, Vec2 from, Vec2 to) const {
    const auto move = TiedTo(row, [&row](Vec2 position) { row.SetAnchoredPosition(position); });
    return Vector2InterpolationAnimation::Create(from, to, move, durationPerItem);
}

/// A row that waits inactive for its callback is not laid out, and will be as wide as the list.
Vec2 ScrollRectListItemAnimator::Travel(const Widget& row) const {
    return {(row.Running() ? row : scrollRect->Content()).Size().x, 0};
}

}  // namespace quellmor
