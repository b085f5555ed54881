#pragma once

#include "platform/engine/Visual.h"

namespace quellmor {

/// Draws its object and all below it together, over everything of a lower order.
class SortingGroup final : public Visual {
public:
    explicit SortingGroup(int initialOrder = 0) : order(initialOrder) {}

    int order;

    bool Enter(ViewState& view) const override {
        if (Enabled()) view.layer.order = order;
        return true;
    }
};

}  // namespace quellmor
