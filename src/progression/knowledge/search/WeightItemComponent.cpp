/*
 * Writes one prize into the views of its cell, replacing whatever the cell showed before.
 */
#include "progression/knowledge/search/WeightItemComponent.h"

#include "core/text/TextFormat.h"

namespace quellmor {

void WeightItemComponent::UpdateView(const std::string& icon, float probability,
                                     const InventoryItemConfiguration& look, int count) const {
    iconView->SetPicture(icon);
    iconView->SetEnabled(true);
    // The caller has already worked out and rounded the percentage; only the sign is added.
    probabilityView->SetText(FormatText("{0}%", {probability}));
    bgColor->color = look.color;
    frameView->SetPicture(look.frame);
    countView->SetText(FormatText("{0}", {count}));
    countView->SetEnabled(true);
}

}  // namespace quellmor
