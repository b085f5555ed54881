#pragma once

#include "core/util/Ranges.h"
#include "platform/world/SortingGroup.h"
#include "presentation/views/Showing.h"

namespace quellmor {

/// Sorts a figure among the others by how high it stands, mapping a range of world heights onto one of draw orders.
class SortingGroupController final : public Component {
public:
    Range range;
    FloatRange yPositionRange;
    /// Canvases that take the same order.
    CanvasList canvasList;
    /// For something that rarely moves: its owner calls UpdateOrder.
    bool manual = false;

    /// Heights outside the range give orders outside the range.
    void UpdateOrder() const;

    void OnEnable() override { _sortingGroup = Owner().Require<SortingGroup>(); }
    void OnLateUpdate(float) override {
        if (!manual) UpdateOrder();
    }

private:
    Handle<SortingGroup> _sortingGroup;
};

}  // namespace quellmor
