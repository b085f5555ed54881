#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/text/Label.h"

namespace quellmor {

/// One row of the last wins: the picture of the prize's type and the amount won.
class RouletteHistoryItem final : public Component {
public:
    Handle<Image> icon;
    Handle<Label> winAmount;
};

}  // namespace quellmor
