#pragma once

#include <string>

#include "core/config/ProgressionConfiguration.h"
#include "platform/ui/Image.h"
#include "platform/ui/text/Label.h"

namespace quellmor {

/// One prize of the chosen key: its picture in the frame of its quality, the count it gives and its chance.
class WeightItemComponent final : public Component {
public:
    Handle<Label> probabilityView;
    Handle<Label> countView;
    Handle<Image> bgColor;
    Handle<Image> frameView;
    Handle<Image> iconView;

    /// The probability is in percent.
    void UpdateView(const std::string& icon, float probability, const InventoryItemConfiguration& look,
                    int count) const;
};

}  // namespace quellmor
