#pragma once

#include <cstdint>

#include "core/util/Binding.h"
#include "core/util/RandomChoice.h"
#include "platform/engine/Object.h"
#include "presentation/rewards/RewardsWindow.h"

namespace quellmor {

/// Drops its loot where a stage boss falls. Personal bosses drop nothing here.
class BossKillRewardController final : public Component {
public:
    ObjectTemplate loot;

    void OnCreate() override;
};

/// One weighted prize of the bonus box.
class RandomRewardItem : public Component {
public:
    int weight = 0;

    virtual int GetWeight() const { return weight; }
    virtual void Award() = 0;
};

/// Gems, shown in the rewards window once they are on the balance.
class GemsRewardItem final : public RandomRewardItem {
public:
    std::int64_t amount = 0;
    Quality quality{};
    Binding<RewardsWindow> rewardsController;

    void Award() override;
};

}  // namespace quellmor
