/*
 * Turns a figure's height into a draw order and passes changes on to its canvases.
 */
#include "presentation/views/SortingGroupController.h"

#include "platform/base/Numbers.h"

namespace quellmor {

void SortingGroupController::UpdateOrder() const {
    const auto orderSpan = static_cast<float>(range.max - range.min);
    const float height = Owner().WorldPosition().y - yPositionRange.min;
    // With orders 0 to 100 and heights -5 to 5, height 0 gives 50.
    const int order =
        RoundToInt(static_cast<float>(range.min) + orderSpan * height / (yPositionRange.max - yPositionRange.min));
    if (std::exchange(_sortingGroup->order, order) == order) return;
    for (const Handle<Canvas>& canvas : canvasList) canvas->order = order;
}

}  // namespace quellmor
