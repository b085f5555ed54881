#pragma once

#include <cstdint>
#include <string>

#include "core/config/RewardConfiguration.h"
#include "platform/ui/Image.h"
#include "platform/ui/text/Label.h"

namespace quellmor {

/// One slot of the wheel. Its object's place among its siblings sets its angle, 45 degrees a step; what it pays is
/// written when the roulette opens.
class RouletteItem final : public Component {
public:
    Handle<Image> icon;
    Handle<Image> bluredIcon;
    Handle<Label> amount;

    std::string id;
    std::int64_t amountValue = 0;
    int weightValue = 0;
    RouletteRewardType type{};
    Quality quality{};

    int GetWeight() const { return weightValue; }
};

/// The pictures of a reward type, sharp and as seen while the wheel turns.
struct RouletteRewardDefinition {
    RouletteRewardType rewardType{};
    std::string icon;
    std::string bluredIcon;
};

}  // namespace quellmor
